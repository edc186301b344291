#pragma once

#include "data/data_fish.h"
#include "ui/kit/theme.h"

namespace reeflark::kit {

// The colour that a kind of fish has wherever it is shown.
constexpr Tone tone_of(data_fish::Type type) {
  switch (type) {
    case data_fish::Type::nor: return Tone::blue;
    case data_fish::Type::rare: return Tone::purple;
    case data_fish::Type::boss: return Tone::red;
    case data_fish::Type::hidden: return Tone::teal;
    case data_fish::Type::legend:
    case data_fish::Type::infinite: return Tone::gold;
  }
  return Tone::blue;
}

}  // namespace reeflark::kit
