/*
 * Small helpers for missiles and looks, and a timer that fires an animator trigger. The functions
 * keep no state, so callers run approach and shrink_away once a frame until they are done.
 */
#include "world/fish/attacker.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "gameplay/game.h"
#include "presentation/actors/anim_character.h"
#include "presentation/actors/anim_particle.h"
#include "presentation/anim.h"

namespace reeflark {

using engine::Vec3;

Vec3 angler_position() { return anim::ins->character->node().world_position(); }

Vec3 random_point_in(const engine::Node& box) {
  // Draws in the box's own space, where each side runs from -0.5 to 0.5; to_world then applies its
  // scale, rotation and place.
  Vec3 point;
  for (int axis = 0; axis < 3; ++axis) point[axis] = engine::world().random.range(-0.5F, 0.5F);
  return box.to_world(point);
}

Vec3 approach(Vec3 from, Vec3 to, float rate) { return engine::lerp(from, to, engine::delta_time() * rate); }

bool shrink_away(engine::Node& node) {
  constexpr float kShareKept = 0.8F;
  constexpr float kSmallestScale = 0.05F;
  // The share is taken per call, not per second. From a scale of 1 the fourteenth call falls below
  // 0.05 and returns true.
  node.scale *= kShareKept;
  if (node.scale.x >= kSmallestScale) return false;
  node.scale = Vec3(0);
  return true;
}

void show_only(const std::vector<engine::Handle<engine::Node>>& looks, int index) {
  const int count = static_cast<int>(looks.size());
  // The index is clamped, so with three looks 5 shows the last and -1 the first. An empty list
  // never reaches the clamp, whose upper bound would be -1.
  for (int i = 0; i < count; ++i) looks[i]->set_active(i == std::clamp(index, 0, count - 1));
}

void burst_on_angler(const std::string& effect, Vec3 position) {
  if (game::ins->state_now() == game::state::fight) game::ins->time_left -= 1;
  anim::ins->particle->Play(position, effect);
}

void attack_timer::on_state_enter(engine::Animator& /*animator*/, const engine::StateInfo& /*state*/) {
  nextAttackTime = engine::world().random.range(nextAttackTimeOffsetMin, nextAttackTimeOffsetMax);
  nextAttackTimeCount = 0;
}

void attack_timer::on_state_update(engine::Animator& animator, const engine::StateInfo& /*state*/) {
  nextAttackTimeCount += engine::delta_time();
  if (nextAttackTimeCount <= nextAttackTime) return;
  // Counting starts again but the wait is not drawn anew, so an animator that stays in this state
  // fires again after the same time.
  nextAttackTimeCount = 0;
  animator.set_trigger(trigger_);
}

}  // namespace reeflark
