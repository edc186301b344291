#pragma once

#include <string_view>

#include "playtest/hand.h"

namespace reeflark::playtest {

// A finger that taps no faster than a person comfortably can, whatever the length of a frame.
class Finger {
 public:
  static constexpr int kTapsPerSecond = 5;

  explicit Finger(Playtest& playtest) : playtest_(playtest) {}

  void tap(engine::Vec2 point);
  // One frame of tapping as fast as it may.
  void drum(engine::Vec2 point);
  void hold(engine::Vec2 point, double seconds);
  void swipe(engine::Vec2 from, engine::Vec2 by);

  // Where the control is, after swiping its list until it shows; none when no touch reaches it.
  // "row/button" is a node named "button" anywhere inside one named "row".
  std::optional<engine::Vec2> find(std::string_view name);
  // False when there is nothing to touch.
  bool touch(std::string_view name);
  // The same for something that takes a moment to appear.
  bool touch_when_shown(std::string_view name);

  void wait(double seconds);

 private:
  bool rested() const { return playtest_.elapsed() >= next_tap_; }
  void rest();
  void count_tap();
  bool swipe_toward(engine::Node& target);

  Playtest& playtest_;
  double next_tap_ = 0;
};

}  // namespace reeflark::playtest
