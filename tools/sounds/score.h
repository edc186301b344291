// Turns a track's steps into notes.
#pragma once

#include <vector>

#include "sounds/recipe.h"

namespace sounds {

struct Note {
  double start = 0, length = 0;  // seconds
  float pitch = 0;               // 69 is A4
  float velocity = 1;
};

// The seconds that the chords or the longest track take.
double duration_of(const Recipe& recipe);

// In a loop, a track repeats until the end or its last bar. Throws std::runtime_error for a step that it cannot read.
std::vector<Note> notes_of(const Track& track, const Recipe& recipe);

}  // namespace sounds
