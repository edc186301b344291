// A sound that the build rendered from a recipe under content/Res/sound. It is known by its name alone, whatever folder
// the recipe lies in. Loading one reads only its header; a sound device reads the samples as it plays, a long clip a
// little ahead at a time and a short one whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Json;

struct AudioClip {
  std::string name;
  std::filesystem::path file;
  int channels = 0;
  int sample_rate = 0;
  int frames = 0;

  float length() const { return float(frames) / float(sample_rate); }
  // Interleaved. Empty when the file can no longer be read.
  std::vector<int16_t> read_samples() const;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// None when there is no such clip. Both throw ContentError for a file that is not a 16-bit wave.
AudioClipRef find_audio_clip(std::string_view name);
std::vector<AudioClipRef> all_audio_clips();

// In content a clip is its name, which must exist; "" is none.
void read(const Json& json, AudioClipRef& clip);

}  // namespace engine
