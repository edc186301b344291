#pragma once

#include <algorithm>

#include "player/shortcuts.h"

namespace reeflark {

// The experience rule that the character and the pet share.

inline float exp_need_at(int lv) {
  return engine::power(data_setting::EXP_NEED_MULT, static_cast<float>(lv)) * data_setting::EXP_NEED_BASE;
}

// Levels count from 1. Below it a level would cost next to nothing, and a stored level far below would take billions
// of level-ups at the next gain.
inline int at_least_first_level(int lv) { return std::max(lv, 1); }

template <class Learner>
void gain_exp(Learner& learner, float exp_input) {
  float total = learner.exp() + player::ins->status.exp_overLv_penalty() * exp_input;
  if (total < 0) total = exp_input;

  while (learner.exp_need() < total) {
    learner.Add_Lv();
    // A level costs the need of the level reached, not of the one left; the whole curve is tuned to that.
    total = learner.lv() >= level_cap() ? 0 : total - learner.exp_need();
  }
  learner.set_exp(total);
}

}  // namespace reeflark
