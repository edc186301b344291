/*
 * Fills the sea map's marker pools from the lists of places and hidden spots, and raises a UI
 * refresh when the map's state changes.
 */
#include "world/map.h"

#include "core/refresher.h"
#include "data/data.h"
#include "data/data_place.h"
#include "player/player.h"
#include "player/player_hidden.h"
#include "world/map/prefab_map_hidden.h"
#include "world/map/prefab_map_place.h"

namespace reeflark {

// Must run before start() and Refresh_Hidden(), which use the pools without a check.
void map::wake_hub() {
  pool_place.emplace(PlacePool::cells_of<prefab_map_place>("place"), *parent_place);
  pool_hidden.emplace(HiddenPool::cells_of<prefab_map_hidden>("hidden"), *parent_hidden);
}

void map::start() { pool_place->Use_withList(data::ins->place->list); }

void map::set_state(State state) {
  if (state == state_) return;
  state_ = state;
  Refresher::UI.raise();
}

void map::Refresh_Hidden() { pool_hidden->Use_withList(player::ins->hidden->elements); }

}  // namespace reeflark
