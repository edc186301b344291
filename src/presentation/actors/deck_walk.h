#pragma once

#include "engine/base/math.h"

namespace reeflark {

// A stroll along the deck, as the angler and the pet take when there is nothing to catch.
struct deck_walk {
  static constexpr engine::Vec3 euler_right{0};
  static constexpr engine::Vec3 euler_left{0, 180, 0};
  // Between the angler and the cat where they stop, so that neither stands in front of the other.
  static constexpr float crew_apart = 0.9F;

  float roam_speed = 0.3F;
  float offset_target_x = 0;
  engine::Vec3 offset{0};  // from the ship's character anchor

  static float random_rest();
  void pick_target();
  // As above, but at least `apart` from `avoid` where the deck has room, so that two walkers do not stop in one spot.
  void pick_target(float avoid, float apart);
  void halt() { offset_target_x = offset.x; }
  bool arrived() const { return offset.x == offset_target_x; }
  void step();
  engine::Vec3 facing(float x) const { return x >= offset.x ? euler_right : euler_left; }
};

}  // namespace reeflark
