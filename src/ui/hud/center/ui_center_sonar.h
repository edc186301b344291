#pragma once

#include "data/data_fwd.h"
#include "ui/kit/cell.h"

namespace reeflark {

// The sonar's screen: each pulse spreads from the ship and lights the hidden spots that it passes.
class ui_center_sonar : public ui_view {
 public:
  static constexpr float kDiameter = 62;

  void Play();
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  engine::Routine IE_Pulse();

  engine::Node* screen = nullptr;
  engine::Node* img_reach = nullptr;
  engine::Image* front = nullptr;
  kit::List<const data_hidden_element*> pool;
};

}  // namespace reeflark
