// Bends a model as it is drawn, at no cost to its shared mesh: a rod under load, a swimming fish, a flag.
// Nothing before `from` moves. All of it is in the model's own space.
#pragma once

#include "engine/base/math.h"

namespace engine {

struct Bend {
  Vec3 from{0};
  Vec3 to{0, 1, 0};
  Vec3 toward{1, 0, 0};
  float angle = 0;       // degrees that the spine has turned at `to`
  float wave = 0;        // how far a travelling wave swings `to` aside
  float wave_count = 1;  // waves along the spine
  float wave_speed = 1;  // swings a second

  // The same at one moment, in the form that the vertex shader takes too.
  struct Pose {
    Vec3 along, aside;
    float length, curvature, phase;
  };

  bool straight() const { return (angle == 0 && wave == 0) || from == to; }
  Pose pose(double time) const;
  Vec3 apply(Vec3 point, double time) const;
};

}  // namespace engine
