/*
 * Holds the glows of the boss's head and three legs, with the levels they move between.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "world/fish/boss_039/boss_039_attack_type.h"

namespace reeflark {

class TolvarSlowEmissive;

// Lights up the boss's head and the leg that is about to strike.
class boss_039_emissive_manager : public engine::Component {
 public:
  enum class EmissiveMode { Idle, Attack };
  using Glow = engine::Handle<TolvarSlowEmissive>;

  Glow leftLegEmissive, centerLegEmissive, rightLegEmissive, headEmissive;
  // The distance kept between a glow's minimum and maximum: at the attack level of 0.7 the maximum
  // is 0.9.
  float emissiveRangeSize = 0.2F;
  float idleEmissiveMin = 0.1F;
  float attackEmissiveMin = 0.7F;
  // Starts as Idle, so a first call of setupIdleEmissive changes no glow.
  EmissiveMode emissiveMode = EmissiveMode::Idle;

  void setupAttackEmissive(Boss_039_Attack_Type attackType);
  void setupIdleEmissive();
  void prepareAttackEmissive(Boss_039_Attack_Type /*attackType*/) {}

 private:
  engine::Routine IE_Move(std::vector<Glow> glows, float target);
  void set_level(const Glow& glow, float level) const;
};

}  // namespace reeflark
