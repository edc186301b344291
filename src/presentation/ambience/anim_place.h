#pragma once

#include "engine/scene/node.h"

namespace reeflark {

class data_place_element;

// Slides the scenery of the ship's place in when the ship arrives, and out when it leaves.
class anim_place : public engine::Component {
 public:
  engine::Handle<engine::Node> obj_place;
  const data_place_element* place_now = nullptr;
  engine::Vec3 pos_target{0}, pos_start{0}, pos_center{0}, pos_end{0};
  float speed_move = 1;
  float speed_scale = 1;

  void Reset();

  void wake() override;
  void start() override { Reset(); }
  void update() override;

 private:
  void await_arrival();
  void enter();
  void leave();
  float scale_towards(float target);
};

}  // namespace reeflark
