#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/world.h"

namespace reeflark {

struct RandomTools {
  static engine::Random& Rand() { return engine::world().random; }

  // Distinct items in the order drawn; all of them, shuffled, when there are no more than asked for.
  template <class T>
  static std::vector<T> Pick(std::vector<T> values, int num_values) {
    const int count = static_cast<int>(values.size());
    const int picked = std::clamp(num_values, 0, count);
    for (int i = 0; i < std::min(picked, count - 1); ++i) std::swap(values[i], values[Rand().range(i, count)]);
    values.erase(values.begin() + picked, values.end());
    return values;
  }

  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& sequence) {
    return Pick(sequence, static_cast<int>(sequence.size()));
  }

  static char AtoZ() { return "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"[Rand().range(0, 52)]; }
};

}  // namespace reeflark
