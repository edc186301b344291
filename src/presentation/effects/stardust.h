#pragma once

#include <optional>

#include "core/hub.h"
#include "core/simple_pool.h"
#include "engine/animation/curve.h"

namespace engine {
class Trail;
}

namespace reeflark {

// Drops a few falling stars now and then, inside a box about its node.
class StardustSpawner : public Hub<StardustSpawner> {
 public:
  std::string stardust_prefab;
  engine::Vec3 spawnBox{1};  // half sizes
  int min_spawn_count = 1;
  int max_spawn_count = 5;  // never reached
  float min_spawn_interval = 1;
  float max_spawn_interval = 3;

  void on() { isOn = true; }
  void off();
  void spawn_dust(int spawn_count);

  void update() override;

 private:
  void wake_hub() override;
  void draw_interval();

  std::optional<SimplePool<engine::Vec3>> pool;
  float spawn_time_count = 0;
  float next_spawn_time_interval = 0;
  bool isOn = true;
};

// One falling star. Its data is where it appears.
class Stardust_Mover : public SimplePool_element<engine::Vec3> {
 public:
  engine::Curve scale_curve{{0, 0}, {1, 1}};
  engine::Curve speed_curve{{0, 0}, {3, 1}};  // over seconds
  float max_speed = 0.1F;
  float max_size = 0.1F;
  float reach_max_size_time = 1;
  float y_destroy = 0;
  engine::Handle<engine::Trail> trail;

  void Instantiate() override;
  void set_scale(float percentage);
  void set_speed(float seconds_fallen);
  void check_to_destroy();

  void wake() override;
  void update() override;

 private:
  engine::Routine IE_Shrink();

  float trail_timeOrigin = 0;
  float time = 0;
  engine::RoutineHandle shrink_;
};

}  // namespace reeflark
