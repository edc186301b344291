// A switch that flips when it is tapped.
#pragma once

#include "engine/input/input.h"

namespace engine {

class Toggle : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Handle<Node> shown_on, shown_off;  // either may be none
  Event<bool> on_change;             // raised by the player only, never by set_on

  bool on() const { return on_; }
  void set_on(bool on);

  void wake() override;
  void on_pointer_click(const Pointer& pointer) override;

 private:
  bool on_ = false;
};

}  // namespace engine
