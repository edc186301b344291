/*
 * Starts and stops a node's voices in the shared mixer, remembering the id of the last play()
 * alone.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/registry.h"

namespace engine {

ENGINE_COMPONENT(AudioSource) {
  type.field("clip", &AudioSource::clip)
      .field("group", &AudioSource::group)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("play_on_enable", &AudioSource::play_on_enable)
      .method("play", &AudioSource::play)
      .method("play_one_shot", &AudioSource::play_one_shot)
      .method("stop", &AudioSource::stop);
}

void AudioSource::play() {
  // This comes before the checks, so play() without a clip still silences the previous one.
  audio().stop(voice_);
  if (clip && live()) voice_ = audio().start(*this, clip, loop);
}

void AudioSource::play_one_shot(AudioClipRef one_shot) {
  // The id is dropped, so a later play() leaves the one-shot sounding; stop() finds it by its
  // source.
  if (one_shot && live()) audio().start(*this, std::move(one_shot), false);
}

void AudioSource::stop() { audio().stop_all_of(*this); }

bool AudioSource::playing() const { return audio().alive(voice_); }

void AudioSource::on_enable() {
  if (play_on_enable) play();
}

}  // namespace engine
