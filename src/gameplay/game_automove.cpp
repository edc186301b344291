/*
 * Refresh_UI makes the travel decision, and wake hooks it to the redraw event; Play and Stop just
 * change the mode and raise that event. Targets are tried in a fixed order, and the first Set_
 * method that finds a place ends the decision. Most of these methods share one search, best_place,
 * and differ in the type, mode and test they hand it.
 */
#include "gameplay/game_automove.h"

#include <algorithm>

#include "core/refresher.h"
#include "data/data.h"
#include "data/data_place.h"
#include "gameplay/fishing_rules.h"
#include "player/feedback.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_inven.h"
#include "player/player_mastery.h"
#include "player/player_place.h"
#include "player/player_ship.h"
#include "presentation/sound.h"

namespace reeflark {
namespace {

using Place = const data_place_element*;
using State = game_automove::State;

// A place without a progress record counts as not charged.
bool is_charged(Place place) {
  const player_place_element* progress = player::ins->place->Get_dic(place);
  return progress && progress->charge_isReady();
}

// Among equals, the first in the table.
template <class Test>
Place best_place(data_place::Type type, State mode, Test wanted) {
  // The lowest cost wins, so ranks are negated: ranks 3 and 7 cost -3 and -7, and rank 7 is taken.
  const auto cost = [&](Place place) {
    return mode == State::rare ? -static_cast<float>(place->rank)
                               : glm::distance(player::ins->ship->position(), place->position);
  };
  Place best = nullptr;
  for (Place place : data::ins->place->list) {
    if (place->type != type || !wanted(place) || !place->isInteractable()) continue;
    if (!best || cost(place) < cost(best)) best = place;
  }
  return best;
}

// The result lets Refresh_UI fall through to the next target when the search came back empty.
bool sail_to(Place place) {
  if (place) player::ins->ship->Set_Place(place, true);
  return place != nullptr;
}

}  // namespace

void game_automove::wake() { Refresher::UI.add(this, &game_automove::Refresh_UI); }

bool game_automove::unlocked() const { return player::ins->mastery->level("mastery_move") > 0; }

bool game_automove::canUse_autoSell() const { return has_perk(pin_perk::cast_on_leaving); }

void game_automove::Play(bool gem, bool mastery, bool amber, bool boss, bool sell, State state) {
  if (state == State::off) return Stop();

  if (state != state_now) {
    state_now = state;
    target_gem = gem;
    target_mastery = mastery;
    target_amber = amber;
    target_boss = boss;
    // The perk is checked when the mode is switched on, not at each sale.
    autoSell = sell && canUse_autoSell();
    sound::ins->Play_Sfx("sfx_fx_skill");
    announce("alert_automove_on");
  }
  Refresher::UI.raise();
}

void game_automove::Stop() {
  if (state_now == State::off) return;

  state_now = State::off;
  announce("alert_automove_off");
  Refresher::UI.raise();
}

void game_automove::Refresh_UI() {
  if (state_now == State::off || !unlocked()) return;

  const player_ship& ship = *player::ins->ship;
  const bool bag_full = player::ins->inven->isFull();
  // Under way, only a full bag changes the course. The type check keeps later redraws from sending
  // the ship to a harbor again.
  if (ship.moving()) {
    if (bag_full && ship.place()->type != data_place::Type::harbor) Set_Harbor();
    return;
  }
  // At a harbor the ship waits here for as long as the bag is full. If no harbor can be found, the
  // decision goes on to the other targets.
  if (bag_full && (ship.isHarbor() || Set_Harbor())) return;
  if (is_charged(ship.place_now())) return;

  if (target_amber && Set_Amber()) return;
  if (target_mastery && Set_Mastery()) return;
  if (target_boss && Set_Boss()) return;
  if (target_gem) Set_Gem();
}

bool game_automove::Set_Harbor() {
  return sail_to(best_place(data_place::Type::harbor, State::near, [](Place) { return true; }));
}

bool game_automove::Set_Amber() { return sail_to(player::ins->place->place_legend()); }

bool game_automove::Set_Mastery() { return sail_to(best_place(data_place::Type::special, state_now, is_charged)); }

bool game_automove::Set_Boss() {
  // Every candidate has the player's rank, so the highest is simply the first.
  return sail_to(best_place(data_place::Type::field, State::rare, [](Place place) { return place->isCurrentBoss(); }));
}

bool game_automove::Set_Gem() {
  const int rank = player::ins->character->rank();
  // The comparison is strict: at rank 5, fields up to rank 4 qualify, and the field of rank 5 is
  // left to Set_Boss.
  return sail_to(best_place(data_place::Type::field, state_now,
                            [rank](Place place) { return place->rank < rank && is_charged(place); }));
}

}  // namespace reeflark
