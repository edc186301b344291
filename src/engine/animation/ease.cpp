/*
 * Maps a clamped progress to an eased one, with the longer formulas in helpers of their own.
 */
#include "engine/animation/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine {
namespace {

// Runs below 0 first: at 0.5 it gives 0.25 * (1.35 - 1.7), about -0.09.
float in_back(float t) {
  constexpr float kOvershoot = 1.7F;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float out_elastic(float t) {
  constexpr float kSwings = 2.25F;
  const float left = 1 - t;
  return 1 - left * left * left * std::cos(2 * kPi * kSwings * t);
}

float out_bounce(float t) {
  constexpr float kBounces = 2.5F;
  const float left = 1 - t;
  // The absolute value folds the swings under 1, which is touched at 0.2, 0.6 and 1.
  return 1 - left * left * std::abs(std::cos(kPi * kBounces * t));
}

}  // namespace

float ease(Ease kind, float progress) {
  const float t = clamp01(progress);
  switch (kind) {
    case Ease::linear: return t;
    case Ease::smooth: return t * t * (3 - 2 * t);
    case Ease::in: return t * t;
    case Ease::out: return t * (2 - t);
    case Ease::in_out: return t < 0.5F ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::in_back: return in_back(t);
    // in_back turned about the middle, so it overshoots 1 near the end.
    case Ease::out_back: return 1 - in_back(1 - t);
    case Ease::out_elastic: return out_elastic(t);
    case Ease::out_bounce: return out_bounce(t);
    case Ease::step: return t < 1 ? 0 : 1;
  }
  return t;
}

}  // namespace engine
