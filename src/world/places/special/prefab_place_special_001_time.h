#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace reeflark {

class HyperText;

// The mole game's plate: the start button on its front, and a clock on its back.
class prefab_place_special_001_time : public engine::Component {
 public:
  engine::Handle<HyperText> text_time;
  // Canvases show from both sides, so the one that faces away is switched off.
  engine::Handle<engine::Node> front, back;
  engine::Vec3 rot_back{0, 180, 0};
  bool showTime = false;

  void Set_timer_text(bool playing, int time);
  void update() override;
};

}  // namespace reeflark
