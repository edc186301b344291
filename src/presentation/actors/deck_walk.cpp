/*
 * Draws random rests and targets for a stroll along x, and moves the offset towards the target at
 * roam_speed.
 */
#include "presentation/actors/deck_walk.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace reeflark {
namespace {

constexpr float kReach = 1.6F;
constexpr float kShortestRest = 2;
constexpr float kLongestRest = 5;

}  // namespace

float deck_walk::random_rest() { return engine::world().visual_random.range(kShortestRest, kLongestRest); }

void deck_walk::pick_target() { offset_target_x = engine::world().visual_random.range(-kReach, kReach); }

void deck_walk::pick_target(float avoid, float apart) {
  // Lengths of free deck on either side of `avoid`. With 0.5 and 0.9 they are 1.2 and 0.2; a pick
  // of 1.3 passes the first by 0.1 and lands at 1.5.
  const float before = std::max(0.0F, avoid - apart + kReach);
  const float after = std::max(0.0F, kReach - avoid - apart);
  if (before + after <= 0) return pick_target();
  const float pick = engine::world().visual_random.range(0.0F, before + after);
  offset_target_x = pick < before ? pick - kReach : avoid + apart + (pick - before);
}

void deck_walk::step() {
  offset.x = engine::move_towards(offset.x, offset_target_x, roam_speed * engine::delta_time());
}

}  // namespace reeflark
