#pragma once

#include <string>

#include "world/places/prefab_place.h"

namespace reeflark {

// What the special places share. Each has a tutorial and a record named after it.
class prefab_place_special : public prefab_place {
 public:
  void Help();

 protected:
  void count_record() const;
  // Pays a game's score in mastery, raised by the level of the place's recipe.
  void pay_prize(int score, engine::Vec3 effect_pos) const;
  // The time until the next go; empty when the place is charged.
  std::string countdown() const;
};

// The relic ruins. The draw itself is on the bottom bar's relic page.
class prefab_place_special_003 : public prefab_place_special {};

}  // namespace reeflark
