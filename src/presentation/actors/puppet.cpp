/*
 * Poses the figures in late_update: bends the rod, stretches an arm to its hand and flips a turned
 * figure.
 */
#include "presentation/actors/puppet.h"

#include <cmath>

#include "engine/render/model.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace reeflark {

ENGINE_COMPONENT(fishing_rod) { type.field("bend", &fishing_rod::bend); }
ENGINE_COMPONENT(puppet_arm) { type.field("hand", &puppet_arm::hand); }
ENGINE_COMPONENT(puppet_turn) { type.field("pinned", &puppet_turn::pinned); }

engine::Model* fishing_rod::model() {
  // A replaced model may be hidden before it is gone, so an inactive one is looked up afresh.
  if (!model_ || !model_->node().active()) model_ = node().get_in_children<engine::Model>();
  return model_.get();
}

engine::Vec3 fishing_rod::tip() {
  // Applies the current bend now, so that the tip does not depend on whose late_update runs first.
  late_update();
  return model_ ? model_->bent_point(model_->bend.to) : node().world_position();
}

void fishing_rod::late_update() {
  if (engine::Model* rod = model()) rod->bend.angle = bend;
}

void puppet_arm::late_update() {
  const engine::Vec3 reach = hand->position - node().position;
  node().euler = engine::euler_toward(reach);
  node().scale.z = glm::length(reach);
}

void puppet_turn::late_update() {
  constexpr float kFlipSpeed = 12;
  constexpr float kThinnest = 0.5F;

  float driver_yaw = 0;
  for (const engine::Node* above = node().parent(); above; above = above->parent()) driver_yaw += above->euler.y;
  // Going from 1 to -1 at 12 a second, a flip takes a sixth of a second.
  side_ = engine::move_towards(side_, driver_yaw > 90 && !pinned ? -1 : 1, kFlipSpeed * engine::delta_time());
  node().euler.y = -driver_yaw;
  // The sign mirrors the figure and the size sets its width: a side_ of -0.2 gives -0.6 of full
  // width.
  node().scale.x = node().scale.y * std::copysign(engine::lerp(kThinnest, 1.0F, std::abs(side_)), side_);
}

}  // namespace reeflark
