/*
 * Listens for loads while enabled, and looks up the player's entry for the place.
 */
#include "world/places/prefab_place.h"

#include "data/data_place.h"
#include "player/player.h"
#include "player/player_place.h"

namespace reeflark {

void prefab_place::on_enable() {
  Refresher::Initiate.add(this, &prefab_place::Refresh_Initiate);
  ui_view::on_enable();
  // Redraws the timed parts at once, as they may have changed while it was disabled.
  if (ready()) Refresh_Sec();
}

void prefab_place::on_disable() {
  Refresher::Initiate.remove(*this);
  ui_view::on_disable();
}

// `place` must be set before this is called.
player_place_element& prefab_place::myPlace() const { return player::ins->place->at(place->name); }

}  // namespace reeflark
