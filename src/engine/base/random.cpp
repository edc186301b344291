/*
 * Steps a 64-bit state by a fixed amount and scrambles a copy of it for each draw. The other draws
 * all go through bits(), so the order and number of calls decide what each caller gets.
 */
#include "engine/base/random.h"

namespace engine {

// SplitMix64.
uint64_t Random::bits() {
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15U;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9U;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBU;
  return mixed ^ mixed >> 31;
}

// Keeps the top 24 bits, which a float holds exactly; the largest result is 1 - 2^-24, never 1.
float Random::value() { return static_cast<float>(bits() >> 40) / (1 << 24); }

int Random::range(int min, int max) {
  // An empty range draws nothing, so the state stays as it was.
  if (max <= min) return min;
  // Widened first, since max - min can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(bits() % span));
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
