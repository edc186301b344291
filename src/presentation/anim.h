#pragma once

#include <vector>

#include "core/hub.h"

namespace reeflark {

class anim_ambient;
class anim_character;
class anim_fish;
class anim_inven;
class anim_particle;
class anim_pet;
class anim_place;
class anim_ship;
class anim_skill;
class anim_turret;
class anim_water;

// Reaches every driver that turns the game's state into what is seen on the sea. The drivers keep no game state.
class anim : public Hub<anim> {
 public:
  anim_character* character = nullptr;
  anim_fish* fish = nullptr;
  std::vector<anim_turret*> turret;
  anim_ship* ship = nullptr;
  anim_inven* inven = nullptr;
  anim_skill* skill = nullptr;
  anim_place* place = nullptr;
  anim_particle* particle = nullptr;
  anim_water* water = nullptr;
  anim_pet* pet = nullptr;
  anim_ambient* ambient = nullptr;
};

}  // namespace reeflark
