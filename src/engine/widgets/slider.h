// A value picked along the width of its rectangle.
#pragma once

#include "engine/input/input.h"
#include "engine/widgets/rect.h"

namespace engine {

class Slider : public Component, public PointerHandler, public DragHandler {
 public:
  float min = 0, max = 1;
  bool whole_numbers = false;
  bool interactable = true;
  Handle<Rect> fill, knob;  // children whose anchors follow the value; either may be none
  Event<float> on_change;   // raised by the player only, never by set_value

  float value() const { return value_; }
  void set_value(float value);

  void wake() override;
  void on_pointer_down(const Pointer& pointer) override;
  void on_drag(const Pointer& pointer) override;

 private:
  void follow(const Pointer& pointer);

  float value_ = 0;
};

}  // namespace engine
