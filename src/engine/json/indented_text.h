// JSON for people to read: one member or element to a line, two spaces to a level.
#pragma once

#include <string>

#include "engine/json/json.h"

namespace engine {

std::string indented_text(const Json& value, int level = 0);

}  // namespace engine
