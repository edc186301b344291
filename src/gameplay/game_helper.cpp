/*
 * After each catch, count_catch extends or clears four streaks. The table kSigns ties each streak
 * to its limit and its tutorial, and its order decides which one is offered when several are over
 * their limits. Showing a tutorial clears its streak.
 */
#include "gameplay/game_helper.h"

#include "core/refresher.h"
#include "data/data.h"
#include "data/data_tutorial.h"
#include "gameplay/fishing_rules.h"
#include "gameplay/game.h"
#include "gameplay/game_fish.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_ship.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

struct Sign {
  int game_helper::*count;
  // The count has to exceed this: with 4, the fifth catch in a row brings up the tutorial.
  int tolerated;
  const data_tutorial_element* game_helper::*tutorial;
};

// The most pressing first.
constexpr Sign kSigns[] = {
    {&game_helper::stat_autoFail, 4, &game_helper::tuto_autoFail},
    {&game_helper::stat_hard, 2, &game_helper::tuto_hard},
    {&game_helper::stat_charge_low, 4, &game_helper::tuto_charge_low},
    {&game_helper::stat_needMove, 2, &game_helper::tuto_needMove},
};

const Sign* sign_shown_by(const game_helper& helper) {
  for (const Sign& sign : kSigns) {
    if (helper.*sign.count > sign.tolerated) return &sign;
  }
  return nullptr;
}

// A single catch without the sign sets the streak back to 0.
void count_streak(int& streak, bool continues) { streak = continues ? streak + 1 : 0; }

}  // namespace

void game_helper::wake() {
  const auto& tutorials = data::ins->tutorial->dic;
  tuto_charge_low = tutorials.find("tutorial_help_charge");
  tuto_hard = tutorials.find("tutorial_help_hard");
  tuto_autoFail = tutorials.find("tutorial_help_auto");
  tuto_needMove = tutorials.find("tutorial_help_move");
}

const data_tutorial_element* game_helper::tutorial_now() const {
  const Sign* sign = sign_shown_by(*this);
  return sign ? this->*sign->tutorial : nullptr;
}

void game_helper::Show_Tutorial() {
  const data_tutorial_element* tutorial = tutorial_now();
  if (!tutorial) return;

  // The tutorial was fetched above because clearing the count changes what tutorial_now returns.
  // The other streaks stay, so another tutorial may be due right away.
  this->*sign_shown_by(*this)->count = 0;
  ui::ins->popup->Add_tutorial(tutorial->name);
  Refresher::UI.raise();
}

void game_helper::count_catch(bool success) {
  constexpr float kShortCast = 0.08F;
  // While tips are not wanted, the streaks are frozen, not cleared.
  if (!tips_wanted()) return;

  const game& loop = *game::ins;
  // A cast of 0.05 at a level 10 fish counts for an angler of level 12, but not for one of level
  // 10.
  count_streak(stat_charge_low, loop.charge_now() < kShortCast && loop.fish->lv() < player::ins->character->lv());
  // A lost catch extends exactly one of these two streaks and clears the other; a success clears
  // both.
  count_streak(stat_autoFail, !success && loop.auto_());
  count_streak(stat_hard, !success && !loop.auto_());
  count_streak(stat_needMove, !player::ins->ship->isUseful());
}

}  // namespace reeflark
