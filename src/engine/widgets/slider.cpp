/*
 * Maps a pointer's place along the track to a value between min and max, and shows it by moving
 * the anchors of fill and knob. Presses and drags both go through follow, which leaves clamping to
 * set_value.
 */
#include "engine/widgets/slider.h"

#include <cmath>

#include "engine/scene/registry.h"
#include "engine/widgets/canvas.h"

namespace engine {

void Slider::wake() {
  node().get_or_add<Rect>().touchable = true;
  set_value(value_);
}

void Slider::set_value(float value) {
  // std::fmax passes over a NaN, which therefore becomes min. The bounds are those at the time of
  // the call.
  value_ = std::fmin(std::fmax(whole_numbers ? std::round(value) : value, min), max);
  const float share = clamp01((value_ - min) / (max - min));
  if (fill) fill->anchor_max.x = share;
  if (knob) knob->anchor_min.x = knob->anchor_max.x = share;
}

void Slider::on_pointer_down(const Pointer& pointer) { follow(pointer); }

void Slider::on_drag(const Pointer& pointer) { follow(pointer); }

void Slider::follow(const Pointer& pointer) {
  const std::optional<Vec2> point = screen_to_local(node(), pointer.position);
  if (!interactable || !point) return;
  const Bounds track = Rect::of(node())->bounds();
  const float before = value_;
  set_value(lerp(min, max, (point->x - track.min.x) / track.size().x));
  // Compared after rounding: with whole numbers from 0 to 10, moving from 7.0 to 7.2 raises
  // nothing.
  if (value_ != before) on_change.raise(value_);
}

ENGINE_COMPONENT(Slider) {
  type.field("min", &Slider::min)
      .field("max", &Slider::max)
      .field("whole_numbers", &Slider::whole_numbers)
      .field("interactable", &Slider::interactable)
      .field("fill", &Slider::fill)
      .field("knob", &Slider::knob)
      .property("value", &Slider::set_value);
}

}  // namespace engine
