/*
 * Repeats an event at a quickening pace while something is held, and clicks on release only if no
 * repeat happened. Both holders reset the same counter on press and feed it once a frame; its
 * invoke_count decides on release whether to click.
 */
#include "ui/controls/ui_button_pressing.h"

#include <algorithm>

#include "core/addon_setting.h"
#include "engine/scene/world.h"
#include "online/addon.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"

namespace reeflark {

void HoldRepeat::reset() {
  invoke_count = 0;
  tick_time_count = 0;
}

void HoldRepeat::hold(const engine::Event<>& on_repeat) {
  // With the default fields the wait is 0.7 s at first, 0.35 s after beats 1 to 3, 0.175 s after 4
  // to 6, and halves on down to step 4 from beat 10.
  const int step =
      std::clamp(engine::ceil_to_int(double(invoke_count) / Tick_Inertia_Count_Tick), 0, Tick_Inertia_MaxStep);
  tick_time_count += engine::delta_time();
  if (tick_time_count <= Tick_Time * engine::power(Tick_Inertia_Factor, float(step))) return;

  tick_time_count = 0;
  if (addon::ins && !addon::ins->setting->fast_upgrade())
    return ui::ins->alert->alert("alert_turn_fastupgrade_on", true);
  ++invoke_count;
  on_repeat.raise();
}

void ui_button_pressing::A_OnPointerDown() {
  ui_button::A_OnPointerDown();
  repeat.reset();
}

void ui_button_pressing::A_OnPointerUp() {
  if (repeat.invoke_count <= 0) ui_button::A_OnPointerUp();
}

void ui_button_pressing::on_enable() { repeat.reset(); }

void ui_button_pressing::late_update() {
  // Runs first because it drops the press of a button that is no longer interactable.
  ui_button::late_update();
  if (isPressing()) repeat.hold(OnPressing);
}

void ui_button_hold_manager::init() {
  down = false;
  repeat.reset();
}

void ui_button_hold_manager::update() {
  if (down) repeat.hold(onPointerHold);
}

void ui_button_hold_manager::on_pointer_down(const engine::Pointer& /*pointer*/) {
  repeat.reset();
  down = true;
}

void ui_button_hold_manager::on_pointer_up(const engine::Pointer& pointer) {
  down = false;
  if (repeat.invoke_count == 0 && !pointer.dragging && live()) onPointerClick.raise();
}

}  // namespace reeflark
