#pragma once

#include "ui/controls/ui_button.h"

namespace reeflark {

// The quickening beat of a held button.
struct HoldRepeat {
  float Tick_Time = 0.7F;
  float Tick_Inertia_Factor = 0.5F;
  int Tick_Inertia_MaxStep = 4;
  int Tick_Inertia_Count_Tick = 3;
  int invoke_count = 0;
  float tick_time_count = 0;

  void reset();
  // One frame of holding. With fast upgrade off a beat only says how to turn it on.
  void hold(const engine::Event<>& on_repeat);
};

// A hold that has repeated does not also click.
class ui_button_pressing : public ui_button {
 public:
  engine::Event<> OnPressing;
  HoldRepeat repeat;

  void A_OnPointerDown() override;
  void A_OnPointerUp() override;

  void on_enable() override;
  void late_update() override;
};

// The same for something that is no ui_button.
class ui_button_hold_manager : public engine::Component, public engine::PointerHandler {
 public:
  engine::Event<> onPointerClick;
  engine::Event<> onPointerHold;
  HoldRepeat repeat;
  bool down = false;

  void init();
  void OnPointerCancel() { init(); }

  void on_enable() override { init(); }
  void update() override;
  void on_pointer_down(const engine::Pointer& pointer) override;
  void on_pointer_up(const engine::Pointer& pointer) override;
};

}  // namespace reeflark
