// Easing: how a move spends its time. Every ease gives 0 at 0 and 1 at 1; the back and elastic ones overshoot between.
#pragma once

namespace engine {

enum class Ease {
  linear,
  smooth,  // gentle at both ends
  in,
  out,
  in_out,  // quadratic, like in and out
  in_back,
  out_back,
  out_elastic,
  out_bounce,
  step,  // holds, then jumps at the end
};

// The progress is clamped to 0..1.
float ease(Ease kind, float progress);

}  // namespace engine
