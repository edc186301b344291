/*
 * Instantiates the ambience template beneath the anim hub and hands the hub its three parts.
 */
#include "app/scene/game_scene.h"
#include "engine/scene/template.h"
#include "presentation/ambience/anim_ambient.h"
#include "presentation/ambience/anim_place.h"
#include "presentation/ambience/anim_water.h"
#include "presentation/anim.h"

namespace reeflark {

void build_ambience(engine::Node& scene) {
  anim* hub = scene.get_in_children<anim>();
  // The hub must be in the scene already. Without one the ambience is left out and no error is
  // raised.
  if (!hub) return;
  const engine::Node& ambience = engine::instantiate_required("Prefab/ambience/ambience", hub->node());
  hub->ambient = ambience.get_in_children<anim_ambient>();
  hub->place = ambience.get_in_children<anim_place>();
  hub->water = ambience.get_in_children<anim_water>();
}

}  // namespace reeflark
