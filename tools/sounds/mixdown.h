// From a recipe to finished samples: every note placed, the room added, the level matched.
#pragma once

#include <array>
#include <vector>

#include "sounds/recipe.h"

namespace sounds {

using Stereo = std::array<std::vector<float>, 2>;

// Whatever rings past the end of a loop is heard at its start, so the seam is a moment like any other.
Stereo mix_down(const Recipe& recipe);

}  // namespace sounds
