#pragma once

#include "data/data_fwd.h"

namespace reeflark {

// What bites where the ship lies.
struct fish_choice {
  const data_fish_element* fish = nullptr;  // none where no fish lives
  bool rank_add = false;
  int lv_floor = 0;  // a field's own fish are as strong as the field allows

  // The place is none at sea.
  static fish_choice draw(const data_place_element* place);

  // A level between the floor and the level that this charge reaches.
  int draw_level(float charge) const;
};

// The level that a cast of this charge (0..1) reaches at the player's rank.
int level_reached_by(float charge);

}  // namespace reeflark
