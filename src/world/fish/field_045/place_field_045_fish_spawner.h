#pragma once

#include <vector>

#include "engine/animation/particle_system.h"
#include "engine/scene/node.h"

namespace reeflark {

class place_field_045_fish_object;

// A thrown toy. It follows its attach point, and goes back to the pool when that is hidden.
class place_field_045_toy_object : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Node>> meshes;  // one look for each kind

  void initialize(int type, engine::Node& point);

  void update() override;

 private:
  engine::Handle<engine::Node> attatch_point;
};

// The pools of toys and small fish. An exhausted pool gives none.
class place_field_045_fish_spawner : public engine::Component {
 public:
  engine::Handle<engine::Node> fish_pool;
  engine::Handle<engine::Node> toy_pool;
  engine::Handle<engine::ParticleSystem> particle_boom;

  place_field_045_toy_object* get_toy_object(int type, engine::Node& attatch_point);
  place_field_045_fish_object* get_fish_object(int type, engine::Vec3 fish_spawn_pos, engine::Node& fish_spawn_box);
  void fight_done();
  void Play_Particle();

  void start() override;
};

}  // namespace reeflark
