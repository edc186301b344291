/*
 * Lays out the side layer: a folding column on each side, a row of switches and a column of offers
 * below. Every frame update() fades the whole layer in or out by the state of the game. The
 * columns share ui_side_fold: a press on the tab flips On and raises a redraw, in which each
 * column's Refresh_UI sets its tab and its panel.
 */
#include "ui/hud/side/ui_side.h"

#include "gameplay/game.h"
#include "player/player_mail.h"
#include "player/player_place.h"
#include "player/player_quest.h"
#include "player/player_quest_group.h"
#include "player/player_record.h"
#include "player/player_www.h"
#include "player/shortcuts.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/side/side_buttons.h"
#include "ui/hud/side/ui_quest.h"
#include "ui/hud/side/ui_side_notice.h"

namespace reeflark {
namespace {

constexpr float kTabHeight = 17;

// Speaks for the notices while their column is folded away. A new kind of reward has to be added
// here as well as to the column, or the folded tab will not announce it.
bool a_reward_waits() {
  const player& me = *player::ins;
  const bool parallel_cleared = away_from_base() && me.character->rank() >= player_dimension::CLEAR_RANK;
  return parallel_cleared || me.www->can_daily_reward() || me.www->can_daily_vip_reward() || !me.mail->list.empty() ||
         me.place->place_legend() || me.www->Can_Get_Ads() || me.quest_group->Has_completedGroup() ||
         me.record->Has_Can_reward();
}

}  // namespace

void ui_side::Build(kit::Ui root) {
  // The layer has nothing to redraw itself; update() does its work, and the views inside listen on
  // their own.
  listen = kit::Listen::never;
  side_group = &node().add<engine::Group>();
  root.add<ui_side_left>("left").fill(0, hud::kTopBarHeight, 0, 0);
  root.add<ui_side_right>("right").fill(0, hud::kTopBarHeight, 0, 0);

  const kit::Ui switches = root.row("switches").gap(7).at(At::bottom_left, kit::kMargin, hud::kButtonRowY);
  switches.add<ui_side_autoMove>("travel");
  switches.add<ui_side_sonar>("sonar_switch");
  switches.add<ui_side_autoFight>("fight");

  const kit::Ui offers = root.column("offers").gap(12).at(At::bottom_right, kit::kMargin, hud::kButtonRowY + 38);
  offers.add<ui_side_helper>("helper");
  offers.add<ui_side_farm>("workshop");
  offers.add<ui_side_special_003>("altar");
  offers.add<ui_side_cancel>("line");
}

// fightDone counts as part of the fight, so the layer stays away until that state has passed too.
bool ui_side::isOn() {
  const game::state state = game::ins->state_now();
  return state != game::state::fight && state != game::state::fightDone;
}

void ui_side::update() {
  constexpr float kFadeRate = 5;
  side_group->alpha = hud::eased(side_group->alpha, isOn() ? 1 : 0, kFadeRate);
  // Touches switch at once while alpha only eases, so a layer still half visible at the start of a
  // fight already lets taps through.
  side_group->takes_touches = isOn();
}

// Sets tab_ and icon_, which show_tab uses, so Build must call it before the first redraw. The tab
// is returned so that a column can hang more on it, such as a badge.
kit::Ui ui_side_fold::add_tab(kit::Ui root, At corner) {
  const auto tab =
      root.child("fold").size(26, kTabHeight).at(corner, 12).plate(Look::hud).as_button([this] { OnOff(); });
  tab.rect().touch_margin = 5;
  tab_ = tab;
  icon_ = tab.icon("", 13).at(At::center);
  return tab;
}

void ui_side_fold::show_tab(bool offered, std::string_view folded_icon) {
  kit::show(tab_, offered);
  icon_->sprite = On ? "arrow_up" : folded_icon;
}

void ui_side_fold::OnOff() {
  On = !On;
  Refresher::UI.raise();
}

void ui_side_left::Build(kit::Ui root) {
  add_tab(root, At::top_left);
  panel_quest = root.add<ui_quest>("quests").width(132).at(At::top_left, 4, kTabHeight + 2);
}

void ui_side_left::Refresh_UI() {
  const bool any_quest = !player::ins->quest->doing.empty();
  show_tab(any_quest, "quest");
  // On is left alone when the quests run out, so the column comes back folded or open as the
  // player left it.
  kit::show(panel_quest, any_quest && On);
}

void ui_side_right::Build(kit::Ui root) {
  icon_isOff_new = add_tab(root, At::top_right).badge();
  panel_event = root.add<ui_side_notice>("notices").width(50).at(At::top_right, 0, kTabHeight + 1);
}

void ui_side_right::Refresh_UI() {
  const bool begun = base_rank() > 0;
  show_tab(begun, "gift");
  kit::show(panel_event, begun && On);
  // With the column open the notices can be seen directly, so the badge is kept for the folded
  // tab.
  kit::show(icon_isOff_new, !On && a_reward_waits());
}

}  // namespace reeflark
