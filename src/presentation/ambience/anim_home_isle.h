#pragma once

#include "engine/scene/node.h"

namespace reeflark {

// The voyage begins in open water, where no place has scenery. This isle stands there until the ship first sails.
class anim_home_isle : public engine::Component {
 public:
  engine::Handle<engine::Node> isle;
  float speed = 5;
  float out_of_sight = 40;

  void wake() override;
  void update() override;

 private:
  void Reset();
};

}  // namespace reeflark
