#pragma once

#include <optional>
#include <string_view>

#include "engine/json/json.h"

namespace reeflark {

// Brings a save written by an older version up to the current form.
struct player_refiner {
  // None for text that is no JSON object.
  static std::optional<engine::Json> Refine(std::string_view data_now);
};

}  // namespace reeflark
