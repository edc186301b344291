#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace reeflark {

// One turret slot's part in a fight: a volley at a fixed rhythm for as long as the fight lasts.
class game_turret : public engine::Component {
 public:
  explicit game_turret(int slot) : no(slot) {}

  const int no;
  engine::Event<> action_attack;  // each volley
  float crit_now = 0;

  void Init_Fight();
  void Refresh_Init() { crit_now = 0; }

  void wake() override;

 private:
  engine::Routine IE_fight();
  engine::Routine IE_attack();
};

}  // namespace reeflark
