/*
 * Registers the anchors of a ship's model and switches its particles between lying still and
 * moving; Set_particles is registered too, so it can be reached by name.
 */
#include "presentation/actors/prefab_ship.h"

#include "engine/scene/registry.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_ship) {
  type.field("pos_character", &prefab_ship::pos_character).field("pos_inven", &prefab_ship::pos_inven);
  type.field("pos_skill", &prefab_ship::pos_skill).field("pos_turret", &prefab_ship::pos_turret);
  type.field("particles_idle", &prefab_ship::particles_idle).field("particles_move", &prefab_ship::particles_move);
  type.method("Set_particles", &prefab_ship::Set_particles);
}

void prefab_ship::Set_particles(bool moving) {
  // Stopping comes first, so a system listed in both sets ends up playing.
  for (const auto& system : moving ? particles_idle : particles_move) system->stop();
  for (const auto& system : moving ? particles_move : particles_idle) system->play();
}

}  // namespace reeflark
