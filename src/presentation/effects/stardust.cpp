/*
 * Spawns small stars from a pool at random intervals and moves each one until it has fallen far
 * enough. The spawner hands the pool a world position, which the star reads back through Data()
 * when it is put to use. From then on the star's own update() grows it, moves it and watches its
 * height, and below y_destroy a routine shrinks it and ends it with Destroy().
 */
#include "presentation/effects/stardust.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace reeflark {

ENGINE_COMPONENT(StardustSpawner) {
  using S = StardustSpawner;
  type.field("stardust_prefab", &S::stardust_prefab).field("spawnBox", &S::spawnBox);
  type.field("min_spawn_count", &S::min_spawn_count).field("max_spawn_count", &S::max_spawn_count);
  type.field("min_spawn_interval", &S::min_spawn_interval).field("max_spawn_interval", &S::max_spawn_interval);
  type.method("on", &S::on).method("off", &S::off).method("spawn_dust", &S::spawn_dust);
}

ENGINE_COMPONENT(Stardust_Mover) {
  using M = Stardust_Mover;
  type.field("scale_curve", &M::scale_curve).field("speed_curve", &M::speed_curve).field("trail", &M::trail);
  type.field("max_speed", &M::max_speed).field("max_size", &M::max_size).field("y_destroy", &M::y_destroy);
  type.field("reach_max_size_time", &M::reach_max_size_time);
}

void StardustSpawner::wake_hub() {
  pool.emplace([this](engine::Node& parent) { return &engine::instantiate_required(stardust_prefab, parent); }, node());
  draw_interval();
}

void StardustSpawner::draw_interval() {
  spawn_time_count = 0;
  next_spawn_time_interval = engine::world().visual_random.range(min_spawn_interval, max_spawn_interval);
}

void StardustSpawner::off() {
  isOn = false;
  // The interval already drawn is kept, so after on() the spawner waits that whole interval again.
  spawn_time_count = 0;
}

void StardustSpawner::spawn_dust(int spawn_count) {
  const auto within = [](float half) { return engine::world().visual_random.range(-half, half); };
  // Before wake_hub() has made the pool, a call spawns nothing.
  for (int i = 0; pool && i < spawn_count; ++i) {
    // The point is drawn in the node's own space, so the box turns and scales with the node.
    pool->Add_Use(node().to_world({within(spawnBox.x), within(spawnBox.y), within(spawnBox.z)}));
  }
}

void StardustSpawner::update() {
  if (!isOn) return;
  spawn_time_count += engine::delta_time();
  if (spawn_time_count < next_spawn_time_interval) return;
  spawn_dust(engine::world().visual_random.range(min_spawn_count, max_spawn_count));
  draw_interval();
}

void Stardust_Mover::wake() {
  // The full lifetime is saved once because set_scale() overwrites it; scaling the current value
  // instead would shrink it further with each call.
  if (trail) trail_timeOrigin = trail->lifetime;
}

void Stardust_Mover::Instantiate() {
  node().set_world_position(Data());
  // A reused star still has the size and age of its last use, so both start again from 0.
  node().scale = engine::Vec3(0);
  time = 0;
}

void Stardust_Mover::set_scale(float percentage) {
  const float share = scale_curve.evaluate(percentage);
  node().scale = engine::Vec3(share * max_size);
  if (trail) trail->lifetime = share * trail_timeOrigin;
}

void Stardust_Mover::update() {
  if (!bound()) return;
  time += engine::delta_time();
  set_scale(engine::clamp01(time / reach_max_size_time));
  set_speed(time);
  check_to_destroy();
}

void Stardust_Mover::set_speed(float seconds_fallen) {
  // The same step goes right and down, so the path is a diagonal. With the default curve and
  // max_speed, a star 3 seconds old moves 0.1 units a second along each axis.
  const float step = speed_curve.evaluate(seconds_fallen) * max_speed * engine::delta_time();
  node().set_world_position(node().world_position() + engine::Vec3(step, -step, 0));
}

void Stardust_Mover::check_to_destroy() {
  // A star below the line comes here every frame while it shrinks, and the check keeps a second
  // routine from starting.
  if (node().world_position().y < y_destroy && !shrink_.running()) shrink_ = start_routine(IE_Shrink());
}

engine::Routine Stardust_Mover::IE_Shrink() {
  constexpr float kShrinkRate = 2;
  // Running from 1 to 0 at 2 a second takes half a second, and goes back down the curve by which
  // the star grew.
  for (float left = 1; left > 0;) {
    co_await engine::next_frame();
    left -= kShrinkRate * engine::delta_time();
    set_scale(left);
  }
  Destroy();
}

}  // namespace reeflark
