#pragma once

#include "engine/scene/node.h"

namespace engine {
class Atmosphere;
}

namespace reeflark {

// Keeps the sky that brass, ice and glass mirror. The renderer paints the cubemap from it when it is next needed.
class CubemapMng : public engine::Component {
 public:
  engine::Handle<engine::Atmosphere> atmosphere;

  void BakeCubemap();

  void wake() override { BakeCubemap(); }
};

}  // namespace reeflark
