// Plays one layer of an instrument for one note.
#pragma once

#include <random>
#include <vector>

#include "sounds/recipe.h"
#include "sounds/score.h"

namespace sounds {

// Mono, from the note's start until it has died away.
std::vector<float> synthesize(const Layer& layer, const Note& note, std::minstd_rand& random);

}  // namespace sounds
