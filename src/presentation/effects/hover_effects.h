// Move a node about the place where it stood when they started.
#pragma once

#include "engine/scene/node.h"

namespace reeflark {

class TolvarSlowFloat : public engine::Component {
 public:
  float floatAmount = 0.2F;
  float floatCycleTime = 5;

  void start() override;
  void update() override;

 private:
  engine::Vec3 originalPos{0};
  double startTime = 0;
};

class TolvarLoopingShake : public engine::Component {
 public:
  float shakeAmount = 0.1F;

  static TolvarLoopingShake& AttatchScript(engine::Node& target) { return target.get_or_add<TolvarLoopingShake>(); }
  // The node stays where the last shake left it.
  static void DetatchScript(engine::Node& target);

  void start() override { originalPos = node().world_position(); }
  void update() override;

 private:
  engine::Vec3 originalPos{0};
};

}  // namespace reeflark
