// Rich text. These tags nest in any order, and their values may be quoted:
//
//   <style=green>..</style>   a colour of content/Res/text/styles.json
//   <color=#RRGGBB[AA]>..</color>   <size=12>..</size>   <size=75%>..</size>   <sprite="gold" index=0>
//
// A tag that the text ends in the middle of is dropped, so a typewriter may cut anywhere. Any other "<" is text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// One colour cannot be read on both cream and navy, so a style has one for each.
struct TextColor {
  Color on_dark, on_light;

  bool operator==(const TextColor&) const = default;
};

// A run of text, or one inline sprite.
struct TextSpan {
  std::u32string text;
  std::string sprite;
  float size = 0;
  std::optional<TextColor> color;
};

std::vector<TextSpan> parse_markup(std::string_view text, float base_size);

std::optional<TextColor> find_text_style(std::string_view name);

}  // namespace engine
