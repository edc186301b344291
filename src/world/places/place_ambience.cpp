/*
 * Fades a sound evenly with its node's sideways distance from world x 0.
 */
#include "world/places/place_ambience.h"

#include <cmath>

#include "engine/scene/registry.h"

namespace reeflark {

ENGINE_COMPONENT(place_ambience) {
  type.field("audioSource", &place_ambience::audioSource)
      .field("volume", &place_ambience::volume)
      .field("distance_max", &place_ambience::distance_max);
}

void place_ambience::late_update() {
  // With distance_max 20, an x of -5 gives 15 / 20 of `volume`; beyond 20 the clamp holds it at 0.
  audioSource->volume = volume * engine::clamp01((distance_max - std::abs(node().world_position().x)) / distance_max);
}

}  // namespace reeflark
