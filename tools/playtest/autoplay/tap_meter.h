#pragma once

#include <cstddef>
#include <deque>

namespace reeflark::playtest {

// Counts the presses that reach the game's input, whoever made them, to hold a player to a pace that a person keeps.
class TapMeter {
 public:
  explicit TapMeter(double step) : step_(step) {}

  // After each frame, with the presses that it delivered.
  void count(double now, size_t presses);
  // The most presses within any second so far.
  int most_in_a_second() const { return most_; }

 private:
  double step_;
  std::deque<double> recent_;
  int most_ = 0;
};

}  // namespace reeflark::playtest
