/*
 * Moves a shot from its home to a target point and back. wake records the parent and scale that
 * Reload later restores; Shot replaces any flight under way with a new IE_Shot routine, which ends
 * in Reload.
 */
#include "world/projectile.h"

#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace reeflark {

ENGINE_COMPONENT(Projectile) {
  type.field("time_shot", &Projectile::time_shot).field("time_exp", &Projectile::time_exp);
}

void Projectile::wake() {
  home_ = node().parent();
  home_scale_ = node().scale;
}

void Projectile::trigger(anim_trigger name) {
  if (auto* animator = node().get<engine::Animator>()) animator->set_trigger(engine::enum_name(name));
}

void Projectile::Shot(const engine::Node& target) {
  flight_.stop();
  if (!home_) return node().destroy();
  // The position is read once, so the shot does not follow a target that moves.
  flight_ = start_routine(IE_Shot(target.world_position()));
}

void Projectile::Reload() {
  // A change of skin has replaced the turret while its shot was in the air.
  if (!home_) return node().destroy();

  node().set_parent(*home_);
  node().position = engine::Vec3(0);
  node().euler = engine::Vec3(0);
  node().scale = home_scale_;
  trigger(anim_trigger::idle);
}

engine::Routine Projectile::IE_Shot(engine::Vec3 end) {
  // Also keeps the division by time_shot below from meeting a zero.
  if (time_shot > 0) {
    const engine::Vec3 start = home_->world_position();
    Reload();
    // Out of the turret's node, so that its turning does not carry the shot along.
    node().set_parent(engine::world().scene(), true);
    trigger(anim_trigger::shot);
    for (float progress = 0; progress < 1;) {
      progress += engine::delta_time() / time_shot;
      node().position = engine::lerp(start, end, progress);
      co_await engine::next_frame();
    }
  }
  // The last step can carry progress past 1, so the burst is put exactly on the end point.
  node().set_world_position(end);
  trigger(anim_trigger::exp);
  co_await engine::seconds(time_exp);
  Reload();
}

}  // namespace reeflark
