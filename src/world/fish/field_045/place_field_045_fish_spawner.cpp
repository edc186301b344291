/*
 * Hands out toys and small fish from two fixed pools, where an inactive child counts as free.
 * Taking one means initializing it, which switches it on; it returns by switching itself off, so
 * no list of used objects is kept. A caller gets null when nothing is free, since the pools do not
 * grow.
 */
#include "world/fish/field_045/place_field_045_fish_spawner.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "world/fish/attacker.h"
#include "world/fish/field_045/place_field_045_fish_object.h"

namespace reeflark {
namespace {

template <class T>
T* first_free(const engine::Node& pool) {
  // Looks at the object's own active flag and takes the first child with it off.
  const auto found = std::ranges::find(pool.children(), false, &engine::Node::active_self);
  return found == pool.children().end() ? nullptr : (*found)->template get<T>();
}

}  // namespace

ENGINE_COMPONENT(place_field_045_toy_object) { type.field("meshes", &place_field_045_toy_object::meshes); }

ENGINE_COMPONENT(place_field_045_fish_spawner) {
  using T = place_field_045_fish_spawner;
  type.field("fish_pool", &T::fish_pool).field("toy_pool", &T::toy_pool).field("particle_boom", &T::particle_boom);
}

void place_field_045_toy_object::initialize(int type, engine::Node& point) {
  constexpr int kMostTilt = 45;
  show_only(meshes, type);
  attatch_point = point;
  node().set_world_position(point.world_position());
  // Drawn from visual_random, so the tilt uses up no number from the generator that throw_toy
  // picks counts and kinds with.
  node().euler.z += static_cast<float>(engine::world().visual_random.range(-kMostTilt, kMostTilt));
  node().set_active(true);
}

void place_field_045_toy_object::update() {
  // Switching off is also what frees the toy for first_free.
  if (!attatch_point || !attatch_point->active()) return node().set_active(false);
  node().set_world_position(attatch_point->world_position());
}

void place_field_045_fish_spawner::start() {
  for (const auto& pool : {fish_pool, toy_pool}) {
    // Objects left switched on in the scene would look taken and could not be handed out.
    for (engine::Node* object : pool->children()) object->set_active(false);
  }
}

place_field_045_toy_object* place_field_045_fish_spawner::get_toy_object(int type, engine::Node& attatch_point) {
  auto* toy = first_free<place_field_045_toy_object>(*toy_pool);
  if (toy) toy->initialize(type, attatch_point);
  return toy;
}

place_field_045_fish_object* place_field_045_fish_spawner::get_fish_object(int type, engine::Vec3 fish_spawn_pos,
                                                                           engine::Node& fish_spawn_box) {
  auto* fish = first_free<place_field_045_fish_object>(*fish_pool);
  if (fish) fish->initialize(type, fish_spawn_pos, fish_spawn_box);
  return fish;
}

void place_field_045_fish_spawner::fight_done() {
  // The fish are not hidden here: each one cancelled shrinks in its own update and then switches
  // itself off.
  for (auto* fish : fish_pool->all_in_children<place_field_045_fish_object>()) fish->force_attack_cancelled();
}

void place_field_045_fish_spawner::Play_Particle() {
  // One particle system serves all the fish, so it is moved to the angler before it restarts.
  particle_boom->node().set_world_position(angler_position());
  particle_boom->restart();
}

}  // namespace reeflark
