#pragma once

#include "engine/host/device.h"
#include "engine/scene/world.h"

// Each holds its value for as long as it exists, and then puts back what it found.
namespace reeflark {

class TimeScaleDebugHelper : public engine::Component {
 public:
  float timeScale = 1;

  void wake() override { found_ = std::exchange(engine::world().time.scale, timeScale); }
  void update() override { engine::world().time.scale = timeScale; }
  void on_destroy() override { engine::world().time.scale = found_; }

 private:
  float found_ = 1;
};

// Shows how the game behaves on a slow device.
class FrameDropper : public engine::Component {
 public:
  int targetFrame = 5;

  void wake() override {
    found_rate_ = std::exchange(engine::device().target_frame_rate, targetFrame);
    found_sync_ = std::exchange(engine::device().vertical_sync, false);
  }
  void update() override { engine::device().target_frame_rate = targetFrame; }
  void on_destroy() override {
    engine::device().target_frame_rate = found_rate_;
    engine::device().vertical_sync = found_sync_;
  }

 private:
  int found_rate_ = 0;
  bool found_sync_ = true;
};

}  // namespace reeflark
