/*
 * Shows the isle at x = 0 if the ship is at its start position on Refresher::Initiate, lets it
 * drift off along x once the ship has left, and hides it beyond out_of_sight. After that, update
 * leaves it alone until Reset runs again.
 */
#include "presentation/ambience/anim_home_isle.h"

#include "core/refresher.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "player/player_ship.h"

namespace reeflark {

ENGINE_COMPONENT(anim_home_isle) {
  type.field("isle", &anim_home_isle::isle)
      .field("speed", &anim_home_isle::speed)
      .field("out_of_sight", &anim_home_isle::out_of_sight);
}

void anim_home_isle::wake() { Refresher::Initiate.add(this, &anim_home_isle::Reset); }

void anim_home_isle::Reset() {
  isle->position.x = 0;
  isle->set_active(player::ins->ship->isStartPos());
}

void anim_home_isle::update() {
  if (!isle->active_self() || !player::isLoaded() || player::ins->ship->isStartPos()) return;
  isle->position.x += speed * engine::delta_time();
  if (isle->position.x > out_of_sight) isle->set_active(false);
}

}  // namespace reeflark
