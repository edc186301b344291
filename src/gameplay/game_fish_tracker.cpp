/*
 * Play resets the values and starts a routine that, each frame of the fight, raises two counters
 * past the damage dealt so far: one in single levels, one in steps of ten. The legend variant then
 * works out its amber from both.
 */
#include "gameplay/game_fish_tracker.h"

#include <cmath>

#include "data/data_setting.h"
#include "gameplay/game.h"
#include "gameplay/game_fish.h"
#include "player/player.h"
#include "player/player_dimension.h"
#include "player/player_place.h"

namespace reeflark {
namespace {

constexpr int kLevelsInAStep = 10;
constexpr double kEssenceFactor = 3;

double life_at(int lv) { return data_setting::Get_fish_life_base(lv) * game::ins->fish->time(); }

}  // namespace

void game_fish_tracker::Play() {
  tracking_.stop();
  rate_now = 0;
  life_target_rate_before = 0;
  life_target_rate = 1;
  lv_now = 0;
  life_target_lv = 1;
  tracking_ = start_routine(IE_Track());
}

engine::Routine game_fish_tracker::IE_Track() {
  while (game::ins->state_now() == game::state::fight) {
    const double damage = game::ins->life_left();
    // The first target is 1, so damage above 1 makes rate_now 1 and the next target the life at
    // level 10; passing that gives 2 and level 20.
    while (life_target_rate < damage) {
      life_target_rate_before = life_target_rate;
      life_target_rate = life_at(kLevelsInAStep * ++rate_now);
    }
    while (life_target_lv < damage) life_target_lv = life_at(++lv_now);
    on_progress();
    co_await engine::next_frame();
  }
}

void game_fish_legend::on_progress() {
  player_place& places = *player::ins->place;
  const player_place_element* place = places.Get_dic(game::ins->fish->now_place());
  const float place_factor = 1 + (place ? place->Get_Stat_Sum() : 0);
  // Without bonuses, rate_now 2 at lv_now 11 gives 2 * 1.0007^11, about 2.02; the place upgrade
  // triples it.
  amber_num = std::pow(LV_MULT, lv_now) * rate_now * place_factor * (places.place_legend_upgrade ? kEssenceFactor : 1) *
              (1 + player::ins->dimension->highest_cleared_dimension);
}

}  // namespace reeflark
