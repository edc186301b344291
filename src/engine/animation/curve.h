// A number that changes with time. In content it is one of
//
//   0.5                                          a constant
//   [[0, 0], [0.3, 1, "out_back"], [1, 0]]       keys of time, value and the Ease that leads to the key (smooth if
//   none)
//   {"keys": 2, "sine": 0.1, "period": 1.5, "phase": 0.25}    either of those with a wobble on top (phase in turns)
//
// It holds its first value before the first key and its last after the last.
#pragma once

#include <vector>

#include "engine/animation/ease.h"

namespace engine {

class Json;

struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::smooth;
  };

  Curve(float constant = 0) : keys{{0, constant}} {}
  Curve(std::initializer_list<Key> ordered) : keys(ordered) {}

  float evaluate(float time) const { return keyed(time) + wobble(time); }
  float keyed(float time) const;
  float wobble(double time) const;

  std::vector<Key> keys;  // in the order of time, and never empty
  float sine = 0;
  float period = 1;
  float phase = 0;
};

// Between -1 and 1, rising from 0, and as exact after days as at the start.
float sine_wave(double time, float period);

void read(const Json& json, Curve& curve);
// One axis of a curve whose values are vectors or colours. A plain number fills every axis; `unkeyed` is the value of
// a curve that has only a wobble.
Curve read_curve_axis(const Json& json, int axis, float unkeyed);

}  // namespace engine
