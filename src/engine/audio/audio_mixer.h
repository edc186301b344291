// What is playing and how loud. All of it follows the world's unscaled clock, so it behaves the same with or without
// a sound device; an output, when the host gives one, only mirrors it at the end of each frame.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/enum_names.h"
#include "engine/base/event.h"

namespace engine {

class AudioOutput;
class AudioSource;

enum class AudioGroup { ambient, bgm, sfx };

// One clip on its way out of a source.
struct Voice {
  int64_t id = 0;
  AudioClipRef clip;
  Handle<const AudioSource> source;
  double started_at = 0;
  bool loop = false;
  float gain = 0;  // of its source, its group and the master volume together, as of the last frame

  double position() const;  // seconds into the clip
  bool finished() const;
};

class AudioMixer : public Object {
 public:
  static constexpr float kSilentDecibels = -80;
  // A shower of coins would otherwise pile one click up into a roar: the oldest gives way.
  static constexpr int kMostVoicesOfOneClip = 4;

  AudioMixer();
  ~AudioMixer() override;

  float master_volume = 1;

  float group_decibels(AudioGroup group) const { return decibels_[int(group)]; }
  void set_group_decibels(AudioGroup group, float decibels) { decibels_[int(group)] = decibels; }

  void set_output(std::unique_ptr<AudioOutput> output);

  const std::vector<Voice>& voices() const { return voices_; }
  // How many times over the clip of that name is playing now.
  int playing(std::string_view clip_name) const;

 private:
  friend class AudioSource;

  int64_t start(const AudioSource& source, AudioClipRef clip, bool loop);
  bool alive(int64_t voice) const;
  void stop(int64_t voice);
  void stop_all_of(const AudioSource& source);
  float gain_of(const AudioSource& source) const;
  void mix();

  std::array<float, enum_count<AudioGroup>> decibels_{};
  std::vector<Voice> voices_;
  int64_t last_id_ = 0;
  std::unique_ptr<AudioOutput> output_;
};

// The running world's mixer.
AudioMixer& audio();

}  // namespace engine
