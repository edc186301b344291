/*
 * Keeps one flag and two nodes in step: a tap goes through set_on, then tells the listeners.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/registry.h"
#include "engine/widgets/rect.h"

namespace engine {

void Toggle::wake() {
  node().get_or_add<Rect>().touchable = true;
  // Applies the stored value, so the nodes match it before any tap.
  set_on(on_);
}

void Toggle::set_on(bool on) {
  on_ = on;
  if (shown_on) shown_on->set_active(on);
  if (shown_off) shown_off->set_active(!on);
}

void Toggle::on_pointer_click(const Pointer& /*pointer*/) {
  if (!interactable) return;
  set_on(!on_);
  // Raised last, so listeners find the nodes already switched.
  on_change.raise(on_);
}

ENGINE_COMPONENT(Toggle) {
  type.field("interactable", &Toggle::interactable)
      .field("shown_on", &Toggle::shown_on)
      .field("shown_off", &Toggle::shown_off)
      .property("on", &Toggle::set_on);
}

}  // namespace engine
