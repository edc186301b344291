// Plays clips from a node. Sound has no position. A source falls silent when it is disabled, and plays nothing then.
//
//   "AudioSource": { "clip": "ambient_rain", "group": "ambient", "loop": true, "play_on_enable": true, "volume": 0.6 }
//
// Clips may drive "volume", and clip events may call "play", "stop" and "play_one_shot" (with a clip's name).
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  AudioGroup group = AudioGroup::sfx;
  float volume = 1;  // heard as 0..1, by one-shots too
  bool loop = false;
  bool play_on_enable = false;

  // Plays `clip` from its start, in place of the last play().
  void play();
  // Over whatever is playing already. No clip plays nothing.
  void play_one_shot(AudioClipRef one_shot);
  // One-shots too.
  void stop();
  // Whether the last play() is still going.
  bool playing() const;

  void on_enable() override;
  void on_disable() override { stop(); }

 private:
  int64_t voice_ = 0;
};

}  // namespace engine
