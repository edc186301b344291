// The template fields of a Label, for it and for the classes derived from it.
#pragma once

#include "engine/scene/registry.h"
#include "engine/widgets/label.h"

namespace engine {

template <class T>
Describe<T>& describe_label(Describe<T>& type) {
  return type.property("text", &Label::set_text)
      .property("font", &Label::set_font)
      .field("font_size", &Label::font_size)
      .field("color", &Label::color)
      .field("foot_tint", &Label::foot_tint)
      .field("align", &Label::align)
      .field("top_aligned", &Label::top_aligned)
      .field("padding", &Label::padding)
      .field("widest", &Label::widest)
      .field("wraps", &Label::wraps)
      .field("fixed_digits", &Label::fixed_digits)
      .field("line_height", &Label::line_height);
}

}  // namespace engine
