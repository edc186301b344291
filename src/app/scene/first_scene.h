#pragma once

#include "app/application.h"

namespace reeflark {

// The permission gate, which goes on to the game; or the test scene that a developer has asked for.
// Throws std::invalid_argument for a test scene that this build does not have.
void build_first_scene(engine::Node& scene, const Launch& launch);

}  // namespace reeflark
