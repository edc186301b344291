// Where the mixer's voices are heard. The host gives the mixer one: audio().set_output(open_sound_device()).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Once a frame, with everything that should be heard now.
  virtual void follow(const std::vector<Voice>& voices) = 0;
};

// Returns at once and opens the device in the background; loops that began meanwhile join in where they have got to.
// Without a device it stays silent.
std::unique_ptr<AudioOutput> open_sound_device();

// The same mixing, rendered into memory on demand.
class LoopbackOutput : public AudioOutput {
 public:
  static constexpr int kSampleRate = 44100;

  // Interleaved stereo.
  virtual std::vector<float> render(float seconds) = 0;
};

// None when the sound library cannot render into memory.
std::unique_ptr<LoopbackOutput> open_loopback();

}  // namespace engine
