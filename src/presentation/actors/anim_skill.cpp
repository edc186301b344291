/*
 * Wears the selected lamp skin, follows the ship's pos_skill anchor and keeps the flare at the
 * model's pos_light, if it has one.
 */
#include "presentation/actors/anim_skill.h"

#include "core/refresher.h"
#include "engine/scene/registry.h"
#include "presentation/actors/anim_ship.h"

namespace reeflark {

ENGINE_COMPONENT(anim_skill) { type.field("particle_skill", &anim_skill::particle_skill); }

void anim_skill::wake() { Refresher::Skin.add(this, &anim_skill::Refresh_Skin); }

void anim_skill::Refresh_Skin() {
  if (!model_.wear(data_skin::Type::skill, node())) return;
  pos_light = model_.node() ? model_.node()->find_descendant("pos_light") : nullptr;
}

void anim_skill::late_update() {
  const prefab_ship* ship = shown_ship();
  if (!ship) return;
  node().set_world_position(ship->pos_skill->world_position());
  // The flare goes second, because pos_light hangs below the node that has just moved.
  if (pos_light) particle_skill->node().set_world_position(pos_light->world_position());
}

}  // namespace reeflark
