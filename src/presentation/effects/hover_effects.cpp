/*
 * Places a node anew each frame around the world position saved in start(), either on a slow
 * vertical wave or with random jolts. Since that position is read only once, a node moved later by
 * other code is pulled back to it.
 */
#include "presentation/effects/hover_effects.h"

#include "engine/animation/curve.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace reeflark {

ENGINE_COMPONENT(TolvarSlowFloat) {
  type.field("floatAmount", &TolvarSlowFloat::floatAmount).field("floatCycleTime", &TolvarSlowFloat::floatCycleTime);
}

ENGINE_COMPONENT(TolvarLoopingShake) { type.field("shakeAmount", &TolvarLoopingShake::shakeAmount); }

void TolvarSlowFloat::start() {
  originalPos = node().world_position();
  startTime = engine::world().time.elapsed;
}

void TolvarSlowFloat::update() {
  const float lift = floatAmount * engine::sine_wave(engine::world().time.elapsed - startTime, floatCycleTime);
  // Only z is read afresh, so other code can still move the node in depth while it floats.
  node().set_world_position({originalPos.x, originalPos.y + lift, node().world_position().z});
}

void TolvarLoopingShake::DetatchScript(engine::Node& target) {
  if (auto* shake = target.get<TolvarLoopingShake>()) shake->destroy();
}

void TolvarLoopingShake::update() {
  const auto jolt = [this] { return engine::world().visual_random.range(-shakeAmount, shakeAmount); };
  // Jolts start from the saved place, not the last one, so they never add up to a drift.
  node().set_world_position(originalPos + engine::Vec3{jolt(), jolt(), jolt()});
}

}  // namespace reeflark
