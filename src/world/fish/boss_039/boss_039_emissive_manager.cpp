/*
 * Moves the boss's glows between an idle and an attack level. The two setup methods switch
 * emissiveMode and start IE_Move, which changes the levels over half a second through set_level. A
 * call for the mode that is already set does nothing.
 */
#include "world/fish/boss_039/boss_039_emissive_manager.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "presentation/effects/glow_effects.h"

namespace reeflark {

ENGINE_COMPONENT(boss_039_emissive_manager) {
  using T = boss_039_emissive_manager;
  type.field("leftLegEmissive", &T::leftLegEmissive)
      .field("centerLegEmissive", &T::centerLegEmissive)
      .field("rightLegEmissive", &T::rightLegEmissive)
      .field("headEmissive", &T::headEmissive)
      .field("emissiveRangeSize", &T::emissiveRangeSize)
      .field("idleEmissiveMin", &T::idleEmissiveMin)
      .field("attackEmissiveMin", &T::attackEmissiveMin);
}

void boss_039_emissive_manager::setupAttackEmissive(Boss_039_Attack_Type attackType) {
  // The mode does not record the side, so a second attack lights no other leg until
  // setupIdleEmissive has been called in between.
  if (std::exchange(emissiveMode, EmissiveMode::Attack) == EmissiveMode::Attack) return;
  const Glow& leg = attackType == Boss_039_Attack_Type::Attack_Left ? leftLegEmissive : rightLegEmissive;
  start_routine(IE_Move({leg, headEmissive}, attackEmissiveMin));
}

void boss_039_emissive_manager::setupIdleEmissive() {
  if (std::exchange(emissiveMode, EmissiveMode::Idle) == EmissiveMode::Idle) return;
  start_routine(IE_Move({leftLegEmissive, centerLegEmissive, rightLegEmissive, headEmissive}, idleEmissiveMin));
}

// Each step is a share of the target, not of the distance left, so the glow flickers about the target before it
// settles.
engine::Routine boss_039_emissive_manager::IE_Move(std::vector<Glow> glows, float target) {
  constexpr float kSeconds = 0.5F;
  for (float elapsed = 0; elapsed < kSeconds; elapsed += engine::delta_time()) {
    for (const Glow& glow : glows) {
      // The sign is chosen anew in each frame, so a glow that has passed the target is turned
      // back. With a target of 0.7, the step halfway through is 0.35 up or down.
      set_level(glow, glow->emissiveMin + elapsed / kSeconds * (target >= glow->emissiveMin ? target : -target));
    }
    co_await engine::next_frame();
  }
  // Sets the exact target, whatever level the last step left behind.
  for (const Glow& glow : glows) set_level(glow, target);
}

void boss_039_emissive_manager::set_level(const Glow& glow, float level) const {
  glow->emissiveMin = level;
  glow->emissiveMax = level + emissiveRangeSize;
}

}  // namespace reeflark
