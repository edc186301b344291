#pragma once

#include "engine/base/math.h"

namespace reeflark {

// Whether two positions on the sea map count as one.
inline bool same_point(engine::Vec2 a, engine::Vec2 b) {
  constexpr float kSquaredTolerance = 1e-10F;
  const engine::Vec2 gap = a - b;
  return gap.x * gap.x + gap.y * gap.y < kSquaredTolerance;
}

}  // namespace reeflark
