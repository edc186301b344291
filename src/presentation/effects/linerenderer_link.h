#pragma once

#include "engine/scene/node.h"

namespace reeflark {

// Strings the line on its node to a target, with its dashes running along it if wanted.
class Linerenderer_Link : public engine::Component {
 public:
  engine::Handle<engine::Node> pos_target;
  bool Uv_Anim = false;

  void update() override;
};

}  // namespace reeflark
