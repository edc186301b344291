#pragma once

#include "core/hub.h"

namespace reeflark {

// The developer's switch and speed sliders. Outside god mode every multiplier is 1.
class godmod : public Hub<godmod> {
 public:
  float time_rate = 300;
  float speed_rate = 40;
  float haste_rate = 30;
  // The sliders, 0 to 1. They are never saved.
  float _time_mult = 0;
  float _speed_mult = 0;
  float _haste_mult = 0;
  bool show_map_charge_time = false;

  // Fixed when the game is built.
  static bool isGodmod();

  float time_mult() const;   // the play clock
  float speed_mult() const;  // the ship
  float haste_mult() const;  // the whole game
  // Each takes a slider's value, and marks the save as cheated on.
  void set_time_mult(float slider);
  void set_speed_mult(float slider);
  void set_haste_mult(float slider);
};

}  // namespace reeflark
