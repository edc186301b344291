/*
 * Builds the top bar: place panel, rank shield, menu button and currency counters. While building,
 * ui_top also hands the nodes of its counters and menu button to the shared ui_effect, so that
 * object must exist first. Redraws then only hide or show the amber and mastery counters, while
 * ui_top_character keeps the shield, its number and its badge up to date.
 */
#include "ui/hud/top/ui_top.h"

#include "player/player_quest_group.h"
#include "player/player_record.h"
#include "player/shortcuts.h"
#include "ui/controls/small_views.h"
#include "ui/controls/ui_currency.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/top/ui_top_place.h"
#include "ui/ui.h"
#include "ui/ui_effect.h"

namespace reeflark {
namespace {

// Either reason is enough: a balance of 5 shows below from_rank, and a balance of 0 shows once the
// rank is reached. Only an empty balance below that rank is hidden.
bool worth_showing(const player_currency_element& balance, int from_rank) {
  return balance.num != 0 || base_rank() >= from_rank;
}

}  // namespace

void ui_top::Build(kit::Ui root) {
  constexpr float kSmallCounter = 54;
  root.add<ui_top_place>("place").size(168, 30).at(At::top_left, 27, 8);
  root.add<ui_top_character>("rank").size(40, 45).at(At::top_left, 6, 5);
  const auto menu =
      root.icon_button("menu", "gear", Tone::navy, hud::opener("win_menu")).at(At::top_right, kit::kMargin, 6);

  const kit::Ui purse = root.row("purse").height(kit::kPillHeight).at(At::top_right, 41, 9);
  const kit::Ui treasures = root.row("treasures").height(kit::kPillHeight).gap(7).at(At::top_right, kit::kMargin, 36);
  purse.as_button(hud::opener("win_currency"));
  treasures.as_button(hud::opener("win_currency"));

  ui_effect& effect = *ui::ins->effect;
  // Currency and skin have no counter of their own in this bar, so both point at the menu button.
  effect.pos_currency = effect.pos_skin = menu.node();
  const kit::Ui gold = kit::counter(purse, "cur_gold", 106);
  effect.pos_gold = gold.node();
  // Each dimension keeps its own gold, so the pill says which one it counts.
  gold.icon("dimension", 17).named("other_dimension").at(At::bottom_left, 14, -4).node().add<ui_isParallel>();
  // Amber and mastery are kept in members too, because Refresh_UI hides and shows them. Gold and
  // gem are not toggled there, so only the effect gets their nodes.
  effect.pos_amber = counter_amber = kit::counter(treasures, "cur_amber", kSmallCounter);
  effect.pos_mastery = counter_mastery = kit::counter(treasures, "cur_mastery", kSmallCounter);
  effect.pos_gem = kit::counter(treasures, "cur_gem", kSmallCounter).node();
}

void ui_top::Refresh_UI() {
  kit::show(counter_amber, worth_showing(wallet().amber(), balance().amber_need_rank));
  kit::show(counter_mastery, worth_showing(wallet().mastery(), balance().mastery_need_rank));
}

// The caption, number and difficulty pill are all placed by offsets against the 45-unit shield, so
// a change to its size means moving them as well.
void ui_top_character::Build(kit::Ui root) {
  root.as_button([] { hud::open_rewards(hud::RewardsTab::fish); });
  img_shield = root.icon("rank", 45).at(At::center);
  root.caption("hud_rank", kit::kSmall.sized(7).in(kit::kCream).centered()).size(26, 10).at(At::top, 0, 9);
  text_rank = root.label("number", kit::kTitle.sized(15.5F).light().centered()).size(30, 18).at(At::top, 0, 17);
  text_parallel = root.pill("difficulty", Tone::purple).at(At::bottom, 0, -9);
  img_new = root.badge();
}

void ui_top_character::Refresh_UI() {
  const player_dimension& dimension = *player::ins->dimension;
  // The state picks the shield's picture and decides whether the difficulty pill shows. The number
  // on the shield is the character's rank in either case.
  const bool parallel = dimension.dimension_state() == player_dimension::Dimension_State::Parallel;
  img_shield->sprite = parallel ? "rank_parallel" : "rank";
  text_rank->set_text(std::to_string(player::ins->character->rank()));
  kit::show(text_parallel, parallel);
  text_parallel->set_text(std::to_string(dimension.current_dimension_difficulty));
  // The same two tests that bring up the stories and records rows in the notice column, so the
  // shield and those rows agree.
  kit::show(img_new, player::ins->quest_group->Has_completedGroup() || player::ins->record->Has_Can_reward());
}

}  // namespace reeflark
