#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace reeflark {

// The sonar's switch and its pulse clock. While it is active, a hidden fish in reach bites before any other.
class game_sonar : public engine::Component {
 public:
  static inline engine::Event<> Refresh_Sonar;  // each pulse

  float time_sonar = 4;  // before the first pulse
  float time_sonar_now = 0;

  // Switched on and unlocked.
  bool isActive() const;
  void set_isActive(bool value) { switched_on_ = value; }

  void wake() override { time_sonar_now = time_sonar; }
  void update() override;

 private:
  bool switched_on_ = false;
};

}  // namespace reeflark
