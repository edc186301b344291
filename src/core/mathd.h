#pragma once

#include <cmath>

#include "engine/base/math.h"

namespace reeflark {

struct Mathd {
  // Snaps when close, so that a counter easing toward its target lands exactly on it.
  static double Lerp(double a, double b, float t) {
    const double result = a + (b - a) * engine::clamp01(t);
    return std::abs(b - result) < 0.01 ? b : result;
  }
};

}  // namespace reeflark
