#pragma once

#include "engine/scene/component.h"

namespace reeflark {

// Turns the damage dealt to a fish without life into the level of the strongest fish that it would have landed.
// The values stay readable after the fight, until the next Play.
class game_fish_tracker : public engine::Component {
 public:
  // Steps of ten levels that the damage has passed, and the damage at the last step and at the next.
  int rate_now = 0;
  double life_target_rate_before = 0;
  double life_target_rate = 1;
  int lv_now = 0;
  double life_target_lv = 1;

  void Play();

 protected:
  virtual void on_progress() {}

 private:
  engine::Routine IE_Track();

  engine::RoutineHandle tracking_;
};

class game_fish_infinite : public game_fish_tracker {};

class game_fish_legend : public game_fish_tracker {
 public:
  static constexpr double LV_MULT = 1.0007;

  double amber_num = 0;

 private:
  void on_progress() override;
};

}  // namespace reeflark
