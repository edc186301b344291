/*
 * Builds the animation node: it instantiates the actors' prefab beneath it, then looks up each
 * driver by its type and stores it in the hub.
 */
#include "app/scene/game_scene.h"
#include "engine/content/content_store.h"
#include "engine/scene/template.h"
#include "presentation/actors/anim_character.h"
#include "presentation/actors/anim_fish.h"
#include "presentation/actors/anim_inven.h"
#include "presentation/actors/anim_particle.h"
#include "presentation/actors/anim_pet.h"
#include "presentation/actors/anim_ship.h"
#include "presentation/actors/anim_skill.h"
#include "presentation/actors/anim_turret.h"
#include "presentation/anim.h"

namespace reeflark {
namespace {

// Throws where a driver is absent, so that an incomplete prefab stops the building of the scene
// and names its path, instead of leaving a null pointer in the hub.
template <class Driver>
Driver* required(const engine::Node& actors) {
  if (Driver* driver = actors.get_in_children<Driver>()) return driver;
  throw engine::ContentError(actors.path(), "one of the drivers is missing");
}

}  // namespace

void build_presentation(engine::Node& scene) {
  engine::Node& node = scene.add_child("anim");
  anim& hub = node.add<anim>();

  const engine::Node& actors = engine::instantiate_required("Prefab/actors", node);
  hub.ship = required<anim_ship>(actors);
  hub.character = required<anim_character>(actors);
  hub.pet = required<anim_pet>(actors);
  hub.fish = required<anim_fish>(actors);
  hub.inven = required<anim_inven>(actors);
  hub.skill = required<anim_skill>(actors);
  hub.particle = required<anim_particle>(actors);
  // Not put through required: the number of turrets is whatever the prefab holds.
  hub.turret = actors.all_in_children<anim_turret>();
}

}  // namespace reeflark
