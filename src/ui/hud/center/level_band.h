#pragma once

#include "engine/base/math.h"

namespace reeflark {

// The fish levels of the player's rank, coloured by what each is worth to the angler: grey far below their level,
// green at it, amber as far as their damage reaches and red beyond.
struct level_band {
  int min = 0;
  int max = 1;
  int mid = 0;      // the angler's level
  int mid_min = 0;  // the lowest that still gives experience
  int mid_max = 0;  // the highest that their damage reaches
  float over_level = 0;

  static level_band now();
  static int mid_up();
  static int mid_down();

  // From 0 at the foot of the band to 1 at its top.
  float Get_Rate(int lv) const {
    return static_cast<float>((static_cast<double>(lv) - min) / (static_cast<double>(max) - min));
  }
  engine::Color Get_Color(float rate) const;

  bool operator==(const level_band&) const = default;
};

}  // namespace reeflark
