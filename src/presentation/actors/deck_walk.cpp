#include "presentation/actors/deck_walk.h"

#include "engine/scene/world.h"

namespace reeflark {
namespace {

constexpr float kReach = 1.6F;
constexpr float kShortestRest = 2;
constexpr float kLongestRest = 5;

}  // namespace

float deck_walk::random_rest() { return engine::world().visual_random.range(kShortestRest, kLongestRest); }

void deck_walk::pick_target() { offset_target_x = engine::world().visual_random.range(-kReach, kReach); }

void deck_walk::step() {
  offset.x = engine::move_towards(offset.x, offset_target_x, roam_speed * engine::delta_time());
}

}  // namespace reeflark
