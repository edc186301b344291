/*
 * Keeps the list of voices and works out their positions from the world's unscaled clock. Sources
 * start voices and refer to them by id; mix(), hooked to the world's draw event, drops the
 * finished ones, refreshes the gains and passes the list on to the output. Finished voices linger
 * in the list until then, so alive() and playing() test for them as well.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace engine {

double Voice::position() const {
  const double played = world().time.unscaled_elapsed - started_at;
  // A loop of 2 s that began 5 s ago is at 1 s.
  return loop ? std::fmod(played, clip->length()) : played;
}

bool Voice::finished() const { return !source || position() >= clip->length(); }

AudioMixer::AudioMixer() { world().on_draw.add(this, &AudioMixer::mix); }

AudioMixer::~AudioMixer() = default;

void AudioMixer::set_output(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

int AudioMixer::playing(std::string_view clip_name) const {
  return int(
      std::ranges::count_if(voices_, [&](const Voice& v) { return v.clip->name == clip_name && !v.finished(); }));
}

int64_t AudioMixer::start(const AudioSource& source, AudioClipRef clip, bool loop) {
  const auto same_one_shot = [&](const Voice& voice) { return voice.clip == clip && !voice.loop; };
  // Voices are appended as they start, so the first match is the oldest.
  if (std::ranges::count_if(voices_, same_one_shot) >= kMostVoicesOfOneClip)
    voices_.erase(std::ranges::find_if(voices_, same_one_shot));

  // Ids begin at 1, so a source that still holds 0 matches no voice.
  voices_.push_back({++last_id_, std::move(clip), source, world().time.unscaled_elapsed, loop, gain_of(source)});
  return last_id_;
}

bool AudioMixer::alive(int64_t voice) const {
  const auto found = std::ranges::find(voices_, voice, &Voice::id);
  return found != voices_.end() && !found->finished();
}

void AudioMixer::stop(int64_t voice) {
  std::erase_if(voices_, [&](const Voice& other) { return other.id == voice; });
}

void AudioMixer::stop_all_of(const AudioSource& source) {
  std::erase_if(voices_, [&](const Voice& voice) { return voice.source == &source; });
}

float AudioMixer::gain_of(const AudioSource& source) const {
  const float decibels = group_decibels(source.group);
  if (decibels <= kSilentDecibels) return 0;
  // A group at -20 decibels gives a factor of 0.1.
  return clamp01(master_volume) * clamp01(source.volume) * power(10, decibels / 20);
}

void AudioMixer::mix() {
  // This must come first: it drops voices whose source is gone, which the next line would
  // dereference.
  std::erase_if(voices_, [](const Voice& voice) { return voice.finished(); });
  for (Voice& voice : voices_) voice.gain = gain_of(*voice.source);
  if (output_) output_->follow(voices_);
}

AudioMixer& audio() { return service<AudioMixer>(); }

}  // namespace engine
