#pragma once

#include <map>

#include "engine/audio/audio_source.h"

namespace reeflark {

// A cutscene's own sounds, which end with it: one-shots on one source, and loops on channels made as needed.
class TolvarCutsceneAudioPlayer : public engine::Component {
 public:
  std::vector<engine::AudioClipRef> audioClips;
  engine::Handle<engine::AudioSource> audioSource;

  // A name that is not among audioClips is logged, and plays nothing.
  void Play(std::string_view clipName, bool loop, bool fadeIn);
  void Play(engine::AudioClipRef clip, bool loop, bool fadeIn);
  void Play_Loop(std::string_view clipName) { Play(clipName, true, true); }
  void Play_sfx(engine::AudioClipRef clip) { audioSource->play_one_shot(std::move(clip)); }
  engine::AudioSource& Play_Channel(const std::string& chan, engine::AudioClipRef clip, bool loop);
  void fadeOutAll();
  // Takes on every clip whose recipe lies in a content folder.
  void initAudioNames(std::string_view audioSourcePath);

 private:
  std::map<std::string, engine::Handle<engine::AudioSource>> audioLoopChannels;
};

}  // namespace reeflark
