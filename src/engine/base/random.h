// A seeded generator that draws the same numbers on every platform.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  uint64_t bits();
  float value();                      // 0 <= x < 1
  int range(int min, int max);        // min <= x < max; min when the range is empty
  float range(float min, float max);  // min <= x <= max

 private:
  uint64_t state_;
};

}  // namespace engine
