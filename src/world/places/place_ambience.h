#pragma once

#include "engine/audio/audio_source.h"

namespace reeflark {

// A looping sound that swells as its place slides in, and fades as the ship leaves it behind.
class place_ambience : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> audioSource;
  float volume = 1;  // where the place comes to rest
  float distance_max = 20;

  void late_update() override;
};

}  // namespace reeflark
