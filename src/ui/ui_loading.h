#pragma once

#include "engine/scene/component.h"

namespace engine {
class Graphic;
}

namespace reeflark {

// Blocks the screen while online requests are pending, and holds the fader that cutscenes and portals drive.
class ui_loading : public engine::Component {
 public:
  explicit ui_loading(engine::Node& layer);

  engine::Node* Panel_Load = nullptr;
  engine::Graphic* Panel_Fader = nullptr;  // driven through its colour; clear at first

  int num_loadRequest() const { return num_loadRequest_; }
  void set_num_loadRequest(int value);

  void late_update() override;

 private:
  int num_loadRequest_ = 0;
};

}  // namespace reeflark
