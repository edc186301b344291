// The sea at y = 0, out to the horizon, and the marks that things leave on it.
#pragma once

#include "engine/render/stage.h"

namespace engine {

class Sea : public Drawable {
 public:
  // The pattern of waves repeats after this distance along x.
  static constexpr float kPeriod = 120;

  bool detailed = true;  // reflections and caustics
  float drift = 0;       // how far the pattern has moved along x

  void draw(DrawQueue& queue) const override;
};

// Foam and ripple rings around a hull, a splash or a shore. It follows its node's place, heading and scale.
class Foam : public Drawable {
 public:
  Vec2 radii{1};         // of the waterline, along x and z
  float squareness = 0;  // 0 is an ellipse, 1 a hull with full shoulders
  float width = 0.16F;   // of the white edge; the rings keep their distance by it
  float shallows = 0;    // how far out the water turns pale
  float shadow = 0;      // how much it darkens the water, 0..1
  float strength = 1;    // fades all of it

  void draw(DrawQueue& queue) const override;
};

}  // namespace engine
