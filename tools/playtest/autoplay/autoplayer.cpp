/*
 * Plays the game one decision at a time: act() deals with the first thing that stands in the way,
 * then with chores, and fishes only when nothing else took up time. Errands pass through
 * navigate(), which asks the itinerary for a goal, sails toward it, and reports each visit back.
 * Lost boss fights are reported too, and both records shape later goals.
 */
#include "playtest/autoplay/autoplayer.h"

#include "cutscene/player_cutscene.h"
#include "data/data_place.h"
#include "gameplay/game_fish.h"
#include "player/player_ship.h"
#include "player/shortcuts.h"
#include "playtest/autoplay/chores.h"
#include "playtest/autoplay/helm.h"
#include "playtest/autoplay/strength.h"
#include "presentation/cam.h"

namespace reeflark::playtest {
namespace {

using state = game::state;

constexpr double kFullChargeSeconds = 2;

state now() { return game::ins->state_now(); }

}  // namespace

void Autoplayer::act() {
  if (!game::ins->started()) {
    if (!finger_.touch("start") && !clear_the_screen(finger_)) finger_.wait(0);
  } else if (cam::ins->mode_now == cam::mode::cutscene) {
    finger_.tap(engine::Vec2(engine::device().screen_size) / 2.0F);
    finger_.wait(1);
  } else if (player::ins->cutscene->busy() || player::ins->ship->cor_portal.running()) {
    finger_.wait(0);
  } else if (!clear_the_screen(finger_) && !look_around()) {
    fish();
  }
}

void Autoplayer::fish() {
  const bool can_cast = now() == state::idle && !player::ins->ship->isUnFishable();
  if (!can_cast && now() != state::sleep && now() != state::found && now() != state::fight) return finger_.wait(0);

  // Closing a page runs frames, so the branches below read the state anew instead of relying on
  // the check above.
  close_page(finger_);
  const auto sea = reach("sea");
  if (!sea) return finger_.wait(0);
  if (now() == state::fight) return fight(*sea);
  if (now() == state::idle) return finger_.hold(*sea, best_charge() * kFullChargeSeconds);
  finger_.tap(*sea);
}

void Autoplayer::fight(engine::Vec2 sea) {
  // Read before the loop, which ends only once the fight is over.
  const bool for_the_rank = game::ins->fish->rank_add();
  while (now() == state::fight) {
    if (!clear_the_screen(finger_)) finger_.drum(sea);
  }
  if (for_the_rank && !game::ins->success()) itinerary_.note_lost_boss();
}

// Between a catch and the next bite, every few seconds.
bool Autoplayer::look_around() {
  constexpr double kBetweenLooks = 8;
  const bool at_leisure = now() == state::done || now() == state::shot || now() == state::wait || now() == state::idle;
  if (!at_leisure || playtest_.elapsed() < next_look_) return false;

  const double before = playtest_.elapsed();
  const bool busy = pop_balloon(finger_) || claim_quest(finger_) || navigate() || upgrade_gear(finger_) ||
                    charge_skill(finger_) || learn_mastery(finger_) || recast();
  // Only a look that found no chore puts off the next one; after a successful chore, the next
  // act() looks again at once.
  if (!busy) next_look_ = playtest_.elapsed() + (now() == state::idle ? 1 : kBetweenLooks);
  // A failed chore may still have spent frames, so elapsed time decides whether this turn is used
  // up.
  return playtest_.elapsed() > before;
}

bool Autoplayer::navigate() {
  constexpr double kSceneryArrives = 3;
  const player_ship& ship = *player::ins->ship;
  if (!ship.isUnFishable()) {
    // Forgetting the place on open water makes a later return to it count as a new visit.
    visited_ = nullptr;
  } else if (now() != state::idle) {
    return false;
  }

  const Itinerary::Place goal = itinerary_.goal();
  // One visit per stay, unless the goal is still this very place.
  if (ship.isUnFishable() && (visited_ != ship.place() || goal == ship.place())) {
    visited_ = ship.place();
    finger_.wait(kSceneryArrives);
    while (clear_the_screen(finger_) || claim_quest(finger_)) finger_.wait(0);
    visit(finger_, *visited_);
    itinerary_.note_visit(visited_);
    return true;
  }
  return goal && !ship.isPlace(goal) && steer_for(finger_, *goal);
}

// The loop casts as far as the last time, so a different length means reeling in first.
bool Autoplayer::recast() {
  constexpr float kWorthARecast = 0.2F;
  const float surplus = game::ins->charge_now() - std::min(best_charge(), game::ins->charge_max());
  // Too far is tolerated half as much as too short: 0.125 over the best charge exceeds 0.1 and is
  // recast, while 0.125 under it stays within 0.2.
  const bool wrong = surplus < -kWorthARecast || surplus > kWorthARecast / 2;
  return wrong && now() == state::wait && !game::ins->forceIdle && finger_.touch("reel_in");
}

}  // namespace reeflark::playtest
