/*
 * Runs the strikes of a boss that attacks with its left or right leg. The prepare state picks a
 * side by chance and sets its trigger; activateTouchCollider then opens that leg to touches and
 * shows the warning. From there either enough touches cancel the strike in touch_leg, or
 * attack_success shakes the camera and takes time from the fight. Each of these ends goes through
 * end_strike, which restores the idle look and the touch count.
 */
#include "world/fish/boss_039/prefab_fish_boss_039_manager.h"

#include "core/my_debug.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "gameplay/game.h"
#include "player/player.h"
#include "player/player_dimension.h"
#include "presentation/cam.h"
#include "presentation/cameras/cam_game.h"
#include "world/fish/boss_039/boss_039_emissive_manager.h"

namespace reeflark {
namespace {

// The tweens belong to the rig, which must glide again even if the boss is gone by then.
void shake_camera(bool from_the_left) {
  constexpr engine::Vec3 kShake{0.5F, 0.5F, 0};
  constexpr float kShakeSeconds = 1;
  constexpr float kPunchDegrees = 20;
  constexpr float kPunchSeconds = 5;
  cam_game& rig = *cam::ins->game;
  // The rig's own gliding is paused first, since it would work against the shake. It resumes when
  // the punch ends after five seconds, not when the shake ends after one.
  rig.pausePositionLerp();
  engine::shake_position(rig.node(), kShake, kShakeSeconds);
  engine::punch_rotation(rig.node(), {0, 0, from_the_left ? -kPunchDegrees : kPunchDegrees}, kPunchSeconds,
                         [&rig] { rig.restartPositionLerp(); });
}

}  // namespace

// The registry knows the members by these strings, so renaming a member in C++ does not change
// them. Change a string only together with whatever refers to it.
ENGINE_COMPONENT(prefab_fish_boss_039_manager) {
  using T = prefab_fish_boss_039_manager;
  type.field("leftLegTouchbox", &T::leftLegTouchbox)
      .field("rightLegTouchbox", &T::rightLegTouchbox)
      .field("UILeftAttackWarning", &T::UILeftAttackWarning)
      .field("UIRightAttackWarning", &T::UIRightAttackWarning)
      .field("onLeftAttackParticle", &T::onLeftAttackParticle)
      .field("onRightAttackParticle", &T::onRightAttackParticle)
      .field("amber_base", &T::amber_base)
      .field("amber_parallel", &T::amber_parallel)
      .field("attackCancelTouchCount", &T::attackCancelTouchCount)
      .field("timeDecreaseAmountWhenAttacked", &T::timeDecreaseAmountWhenAttacked)
      .method("activateTouchCollider", &T::activateTouchCollider)
      .method("attack_success", &T::attack_success)
      .method("onPlayerTouchLeftLeg", &T::onPlayerTouchLeftLeg)
      .method("onPlayerTouchRightLeg", &T::onPlayerTouchRightLeg)
      .method("initialize_done", &T::initialize_done)
      .method("fight_done", &T::fight_done);
}

ENGINE_COMPONENT(boss_039_state_wait) {
  type.field("nextAttackTimeOffsetMin", &attack_timer::nextAttackTimeOffsetMin)
      .field("nextAttackTimeOffsetMax", &attack_timer::nextAttackTimeOffsetMax);
}

ENGINE_COMPONENT(boss_039_state_prepareattack) {}

void prefab_fish_boss_039_manager::wake() {
  emissiveManager = node().get<boss_039_emissive_manager>();
  animator = node().get<engine::Animator>();
  // Without a loaded player there is no dimension to ask, so the test stops early and the base
  // amber is shown.
  const bool in_base = !player::isLoaded() || player::ins->dimension->is_base_dimension(false);
  amber_base->set_active(in_base);
  amber_parallel->set_active(!in_base);
}

void prefab_fish_boss_039_manager::activateTouchCollider(Boss_039_Attack_Type attackType) {
  const bool left = attackType == Boss_039_Attack_Type::Attack_Left;
  // Touches are counted for each strike, so none from an earlier one helps to cancel this one.
  currentTouchCount = 0;
  emissiveManager->setupAttackEmissive(attackType);
  (left ? leftLegTouchbox : rightLegTouchbox)->set_active(true);
  (left ? UILeftAttackWarning : UIRightAttackWarning)->set_active(true);
}

void prefab_fish_boss_039_manager::touch_leg(std::string_view flinch_trigger) {
  // With attackCancelTouchCount at 3, the third touch cancels the strike. end_strike sets the
  // count back to 0, and the flinch trigger is still set after "cancel_attack".
  if (++currentTouchCount >= attackCancelTouchCount) {
    MyDebug::Log("Cancelling Attack");
    end_strike();
    animator->set_trigger("cancel_attack");
  }
  animator->set_trigger(flinch_trigger);
}

void prefab_fish_boss_039_manager::attack_success(Boss_039_Attack_Type attackType) {
  // Comes before the test below, so the touch boxes and warnings are cleared even when the strike
  // turns out to be cancelled.
  end_strike();
  // A cancelled strike can still get here while the animator is blending into "attack_cancelled".
  // Leaving now spares the player the effect, the shake and the lost time.
  if (animator->next_state(animator->layer_index("Attack")).name == "attack_cancelled") return;

  const bool left = attackType == Boss_039_Attack_Type::Attack_Left;
  engine::ParticleSystem& effect = *(left ? onLeftAttackParticle : onRightAttackParticle);
  effect.node().set_active(true);
  // Removes particles left from the previous strike, so that the effect starts from nothing.
  effect.clear();
  effect.play();
  shake_camera(left);
  game::ins->time_left -= timeDecreaseAmountWhenAttacked;
}

void prefab_fish_boss_039_manager::fight_done() {
  end_strike();
  animator->set_trigger("fight_done");
}

// Switches off both sides without asking which one struck, so it can be called at any time, even
// with no strike under way, as fight_done may do.
void prefab_fish_boss_039_manager::end_strike() {
  emissiveManager->setupIdleEmissive();
  for (const auto& shown : {leftLegTouchbox, rightLegTouchbox, UILeftAttackWarning, UIRightAttackWarning}) {
    shown->set_active(false);
  }
  currentTouchCount = 0;
}

// Only sets the trigger for the chosen side; the touch box and the warning wait for
// activateTouchCollider.
void boss_039_state_prepareattack::on_state_enter(engine::Animator& animator, const engine::StateInfo& /*state*/) {
  const bool left = engine::world().random.range(0, 2) == 0;
  animator.set_trigger(left ? "attack_left_begin" : "attack_right_begin");
}

}  // namespace reeflark
