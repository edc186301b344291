/*
 * Shows the running quests as rows of a short list, each with its portrait, name, progress and
 * done tick. On a redraw ui_quest collects the quests, sorts them, hands them to the cell pool and
 * then sizes the list by the cells in use. Each cell looks up its own progress from the player. In
 * a build with Debug_Log set, a second component on the same node logs the quest groups.
 */
#include "ui/hud/side/ui_quest.h"

#include "core/main_hub.h"
#include "core/my_debug.h"
#include "data/data.h"
#include "data/data_npc.h"
#include "data/data_quest.h"
#include "data/data_quest_group_element.h"
#include "engine/base/enum_names.h"
#include "player/player.h"
#include "player/player_quest.h"
#include "player/player_quest_group.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

// Used both for the height of a cell and for the pitch of the list, which have to agree.
constexpr float kRowPitch = 36;
constexpr float kRowsInView = 3;
constexpr float kCountInset = 11;       // from the bar's right end
constexpr float kCountBesideTick = 22;  // the same, left of the done tick

// Build makes the fixed parts, and Refresh_UI fills in whatever depends on the quest, so a cell
// can be given another quest later. Refresh_UI reads through Data() directly and needs a quest to
// be set.
class ui_quest_cell : public ui_cell<const data_quest_element*> {
 public:
  void Refresh_UI() override {
    const data_quest_element* quest = Data();
    const player_quest& progress = *player::ins->quest;
    node().name = quest->name;
    // A quest without an NPC of its own borrows the default one's portrait.
    img_npc->sprite = (quest->info_npc ? quest->info_npc : data::ins->npc->Get_Default())->icon_small();
    text_name->set_code(quest->name);
    const bool done = progress.Get_Can_Reward(quest);
    kit::show(obj_done, done);
    // The tick sits over the end of the bar, so the count makes room for it.
    kit::Ui(text_count->node()).fill(0, 0, done ? kCountBesideTick : kCountInset, 0);
    // A quest with a reward place but no task still gets the bar, only without a count, as there
    // is no task.num to count towards.
    kit::show(img_progress, quest->task.isExist() || quest->reward_place);
    img_progress->set_value(progress.Get_task_Finish_rate(quest));
    text_count->set_text(quest->task.isExist() ? fmt::format("{} / {}", progress.Get_task_num(quest), quest->task.num)
                                               : "");
  }

 private:
  void Build(kit::Ui root) override {
    // Data() is read at the press, so a reused row opens the quest it shows now.
    root.height(kRowPitch).as_button([this] { ui::ins->popup->Add_Quest(Data(), ui_popup::State::none); });
    const kit::Ui card = root.column("card").fill(16, 2, 6, 2).plate(Look::button, Tone::cream);
    card.pad(21, 2, 6, 5).gap(0).centered();
    text_name = card.label("name", kit::kSmall.sized(9)).height(13);
    const auto bar = card.bar("progress", Tone::green, 10);
    img_progress = bar;
    text_count = bar.label("count", kit::kSmall.sized(7.5F).light().right()).fill(0, 0, kCountInset, 0);

    const kit::Ui portrait = root.child("portrait").size(32).at(At::left, 2).plate(Look::disc, Tone::teal);
    img_npc = portrait.icon("", 28).at(At::center);
    obj_done = root.icon("check", 17).at(At::right, 2, -3);
    obj_done->add<kit::Sway>().pulse = 0.12F;
  }

  engine::Image* img_npc = nullptr;
  HyperText* text_name = nullptr;
  HyperText* text_count = nullptr;
  kit::Bar* img_progress = nullptr;
  engine::Node* obj_done = nullptr;
};

}  // namespace

void ui_quest::Build(kit::Ui root) {
  list.emplace(root, kRowPitch, kRowsInView);
  cell_pool = kit::list_of<ui_quest_cell>(list->rows);
  if (Main::ins->BuildOptions.Debug_Log) node().add<ui_side_questgroup_temp>();
}

void ui_quest::Refresh_UI() {
  std::vector<const data_quest_element*> quests = player::ins->quest->doing.keys();
  // Only the local vector is reordered. The stable sort keeps quests of one type in the order they
  // came: types 1, 0, 1 become 0, 1, 1 with the first 1 still ahead of the second.
  std::ranges::stable_sort(quests, {}, &data_quest_element::info_type);
  cell_pool->Use_withList(quests);
  // The count in use is settled by Use_withList, so the list can be fitted only after it.
  list->fit(cell_pool->element_using_count());
}

void ui_side_questgroup_temp::Refresh_UI() {
  for (const data_quest_group_element* group : player::ins->quest_group->doing) {
    MyDebug::Log(fmt::format("Quest Group Status : {}, {} / {}", engine::enum_name(group->currentStatus()),
                             group->completed_child_quest_count(), group->total_child_quest_count()));
  }
}

}  // namespace reeflark
