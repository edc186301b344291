/*
 * Turns pointer events into a click and shows the button's state through its looks and scale. A
 * press sets isPressing_, and leaving, disabling or losing interactable clears it, so a release
 * clicks only if the press survived. Looks and scale are worked out in late_update from the public
 * fields, which other code may therefore change without telling the button.
 */
#include "ui/controls/ui_button.h"

#include <cmath>

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/widgets/rect.h"

namespace reeflark {
namespace {

void show_look(const engine::Handle<engine::Node>& look, bool shown) {
  if (look && look->active_self() != shown) look->set_active(shown);
}

template <class Button>
void describe_button(engine::Describe<Button>& type) {
  type.field("interactable", &ui_button::interactable)
      .field("calls", &ui_button::calls)
      .field("argument", &ui_button::argument);
}

}  // namespace

void ui_button::wake() {
  node().get_or_add<engine::Rect>().touchable = true;
  obj_Normal_ = node().find(NAME_NORMAL);
  obj_Disabled_ = node().find(NAME_DISABLED);
}

void ui_button::A_OnPointerDown() {
  if (interactable) isPressing_ = true;
}

void ui_button::A_OnPointerUp() {
  if (!interactable) return;
  OnClick.raise();
  if (calls.empty()) return;
  // Starts at the button's own node and stops at the first one that accepts the call, or past the
  // root if none does.
  for (engine::Node* at = &node(); at && !engine::send(*at, calls, argument);) at = at->parent();
}

void ui_button::A_OnPointerExit() { isPressing_ = false; }

void ui_button::on_pointer_down(const engine::Pointer& /*pointer*/) { A_OnPointerDown(); }

void ui_button::on_pointer_up(const engine::Pointer& pointer) {
  // The press is cleared even when a drag suppresses the click.
  if (std::exchange(isPressing_, false) && !pointer.dragging) A_OnPointerUp();
}

void ui_button::on_pointer_exit(const engine::Pointer& /*pointer*/) { A_OnPointerExit(); }

void ui_button::on_disable() {
  isPressing_ = false;
  // A button hidden while swollen would otherwise come back at that size.
  node().scale = engine::Vec3(1);
}

void ui_button::late_update() {
  if (!interactable) isPressing_ = false;
  show_look(obj_Normal_, interactable);
  show_look(obj_Disabled_, !interactable);

  const engine::Vec3 target(isPressing_ ? SIZE_MAX_ : 1);
  engine::Vec3& scale = node().scale;
  if (scale.x == target.x) return;
  // Covers a share of the remaining gap: at 60 frames a second a third, so 1 goes to about 1.033
  // and then 1.056. The snap within 0.001 ends the approach, after which the check above returns
  // early.
  scale =
      std::abs(scale.x - target.x) <= 0.001F ? target : engine::lerp(scale, target, engine::delta_time() * SIZE_SPEED);
}

// The base late_update then grows it back to 1.
void ui_button_map::on_enable() { node().scale = engine::Vec3(0); }

void ui_button_selectable::wake() {
  ui_button::wake();
  obj_Selected_ = node().find(NAME_SELECTED);
}

void ui_button_selectable::late_update() {
  ui_button::late_update();
  show_look(obj_Selected_, interactable && selected);
}

ENGINE_COMPONENT(ui_button) { describe_button(type); }

ENGINE_COMPONENT(ui_button_map) { describe_button(type); }

}  // namespace reeflark
