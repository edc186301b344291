/*
 * Shows one quest with up to two steps, its task and then the place to arrive at, and lets the
 * player finish it. Open stores the quest and state, and Refresh_UI draws the rest from the quest
 * data and the player's progress. Each step is a ui_popup_quest_option, which remembers its place
 * so that its shortcut can set sail there later. Being able to finish is decided by player_quest,
 * not by the rows shown.
 */
#include "ui/popups/ui_popup_quest.h"

#include <fmt/format.h>

#include "core/my_debug.h"
#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_npc.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "devtools/godmod.h"
#include "player/player.h"
#include "player/player_dimension.h"
#include "player/player_quest.h"
#include "player/player_ship.h"
#include "presentation/sound.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"

namespace reeflark {
namespace {

void refuse(std::string_view code) { ui::ins->alert->alert(code, true); }

// The option is a component on the row's own node, so hiding the option's row hides its text, tick
// and shortcut together.
ui_popup_quest_option* add_option(const kit::Ui& body, kit::Text name) {
  const kit::Ui row = body.card(name).height(36).pad(9, 2, 5, 2);
  return &row.node().add<ui_popup_quest_option>(row);
}

// Joins the rewards behind one heading, each as its currency's mark and amount, with two spaces
// between them.
std::string reward_line(const std::vector<CurNumPair>& rewards) {
  std::vector<std::string> parts;
  for (const CurNumPair& pair : rewards) parts.push_back(pair.currency->quad() + " " + engine::number_text(pair.num));
  return fmt::format("{} : {}", stringFormat::get_language("reward"), fmt::join(parts, "  "));
}

}  // namespace

// Members are initialised in the order the class declares them, and each one adds a widget to the
// row. Reordering those fields in the header would therefore reorder the row.
ui_popup_quest_option::ui_popup_quest_option(const kit::Ui& row)
    : text_option(row.label("text", kit::kBody.sized(11).wrapped()).grow()),
      obj_done(row.icon("check", 24)),
      button_shortcut(row.icon_button(
                             "shortcut", "sail", Tone::blue, [this] { Click_shortcut(); }, 28)
                          .width(40)) {}

void ui_popup_quest_option::Refresh(const std::string& info, bool isdone, const data_place_element* target,
                                    bool at_target_dimension) {
  place = target;
  player_at_target_dimension = at_target_dimension;
  text_option->set_text("· " + info);
  obj_done->set_active(isdone);
  // Tick and shortcut are never shown together. A step without a place has no shortcut, and shows
  // neither until it is done.
  button_shortcut->set_active(!isdone && place);
}

void ui_popup_quest_option::Click_shortcut() {
  if (!place) return;
  player_ship& ship = *player::ins->ship;
  // The dimension is settled before the place, since a place in the other dimension cannot be
  // sailed to directly. Outside the base dimension the ship goes through the portal at once; in
  // the base dimension it is sent to the portal's place instead.
  if (!player_at_target_dimension) {
    if (!player::ins->dimension->is_base_dimension(false)) {
      refuse("alert_need_to_go_base_dimension");
      return ship.Portal(player::ins->dimension->solid_other_dimension());
    }
    refuse("alert_need_to_go_parallel_dimension");
    // Takes the place of the real target and falls through, so the portal has to pass the same
    // checks as an ordinary place.
    place = data::ins->place->dic.at("place_special_portal");
  }
  // A place not yet open is reported first, even if the ship is already there.
  if (!place->isInteractable()) return refuse("alert_place_notyet");
  if (ship.isPlace(place)) return refuse("alert_place_ishere");

  sound::ins->Play_Sfx("sfx_pop_neg");
  ship.Set_Place(place, false);
}

void ui_popup_quest::Build(kit::Ui /*root*/) {
  const kit::Ui body = Card("", "", 320).gap(6);
  text_title = title();

  const kit::Ui talk = body.row("talk").gap(7);
  const kit::Ui portrait = talk.child("portrait").plate(Look::pastel, Tone::teal).size(92, 112);
  img_npc = portrait.icon("", 88).at(At::top, 0, 3);
  text_npc = portrait.pill("npc", Tone::navy).bottom(16, 4, 4);
  icon_new = Sticker(portrait, "popup_new", Tone::red);
  const kit::Ui bubble = talk.column("bubble").plate(Look::card).pad(9, 8).centered().grow();
  text_info = bubble.label("info", kit::kBody.sized(11.5F).wrapped());

  option_task = add_option(body, "task");
  option_place_reward = add_option(body, "arrive");
  text_reward = body.label("reward", kit::kName.centered()).height(24);
  button_done = body.text_button("finish", "popup_quest_finish", Tone::green, [this] { Click_Finish(); }).width(150);
  Godmod_Button(body, [this] { Click_Godmod(); });
}

void ui_popup_quest::Open(const data_quest_element* shown, ui_popup::State how) {
  // Only the log needs this check; Refresh_UI makes its own for a null quest.
  if (shown) MyDebug::print(shown->name);
  Show();
  quest = shown;
  state = how;
  Refresh_UI();
}

void ui_popup_quest::Click_Godmod() const { godmod::ins->Quest_Dond(quest); }

void ui_popup_quest::Refresh_UI() {
  if (!quest) return;
  const player_quest& progress = *player::ins->quest;
  // A quest without a speaker of its own borrows the default one, so the portrait and name are
  // filled either way.
  const data_npc_element* npc = quest->info_npc ? quest->info_npc : data::ins->npc->Get_Default();
  icon_new->set_active(state == ui_popup::State::isNew);
  text_title->set_text(quest->display_name());
  text_info->set_code("info_" + quest->name);
  text_npc->set_text(npc->display_name());
  img_npc->sprite = npc->icon_big();

  const bool done = progress.Get_task_Finished(quest);
  const data_quest_element_task& task = quest->task;
  kit::show(option_task, task.isExist());
  if (task.isExist()) {
    option_task->Refresh(task.Get_Language(progress.Get_task_num(quest)), done, task.place,
                         task.player_in_target_dimension());
  }
  // The second step appears only once the task is finished, and only for quests that name a place
  // to arrive at.
  kit::show(option_place_reward, done && quest->reward_place);
  // Repeats the condition because reward_place_line dereferences reward_place.
  if (done && quest->reward_place) {
    option_place_reward->Refresh(reward_place_line(), progress.Player_At_Quest_Reward_Place(quest), quest->reward_place,
                                 quest->player_in_target_dimension());
  }
  kit::show(text_reward, !quest->reward.empty());
  text_reward->set_text(reward_line(quest->reward));
  // The button stays in view and is merely disabled until the reward can be taken.
  button_done->interactable = progress.Get_Can_Reward(quest);
}

// Needs a quest with a reward_place. The line names the place, and adds the portal's mark when the
// player has to cross dimensions.
std::string ui_popup_quest::reward_place_line() const {
  const data_place_element& place = *quest->reward_place;
  const std::string line =
      fmt::format("{} : {} {}", stringFormat::get_language("arrive"),
                  stringFormat::get_quad(fmt::format("map_{}", engine::enum_name(place.type))), place.display_name());
  const std::string with_portal = line + " " + stringFormat::get_quad("map_special_portal");
  // A set difficulty in the parallel dimension is shown even to a player already there, since the
  // number matters too: difficulty 3 ends the line with the portal's mark and "3".
  if (quest->reward_dimension_difficulty != 0 && quest->reward_dimension == Dimension_Type::Parallel) {
    return with_portal + std::to_string(quest->reward_dimension_difficulty);
  }
  return quest->player_in_target_dimension() ? line : with_portal;
}

void ui_popup_quest::Click_Finish() {
  // Closes before finishing, so a popup that finishing might raise comes after this one has gone.
  Close();
  player::ins->quest->Finish_Quest(quest, kit::point_of(node()));
}

}  // namespace reeflark
