/*
 * Declares the hub that owns the clip table and the named channels, and through which other code
 * plays, stops and sets the volume of sounds.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/hub.h"
#include "engine/audio/audio_source.h"
#include "presentation/sound_group.h"

namespace reeflark {

// Every clip by name: one-shot effects, named channels for whatever loops or gets replaced, and the sea's ambience.
class sound : public Hub<sound> {
 public:
  using group_type = sound_group;

  // Volume rates from 0 to 1 are spread evenly over the range from here up to 0 decibels.
  static constexpr float VOLUME_MIN = -20;  // decibels
  static constexpr float VOLUME_ZERO = engine::AudioMixer::kSilentDecibels;

  std::vector<engine::AudioClipRef> list;
  // The transparent std::less<> lets a string_view be looked up without building a string.
  std::map<std::string, engine::AudioClipRef, std::less<>> dic;
  // Filled on first use by Get_Channel(), which puts each source on a child node.
  std::map<std::string, engine::AudioSource*, std::less<>> channels;
  // These three are used without a null check, so they must be set before the first refresh,
  // update or effect.
  engine::AudioSource* ambient = nullptr;
  engine::AudioSource* ambient_move = nullptr;
  engine::AudioSource* sfx = nullptr;

  void Play_Sfx(std::string_view code);
  void Play_Sfx(engine::AudioClipRef clip);

  void Play_Channel(std::string_view chan, std::string_view clip_name, bool loop, group_type group);
  void Play_Channel(std::string_view chan, engine::AudioClipRef clip, bool loop, group_type group);
  void Stop_Channel(std::string_view chan);
  void Stop_Channel_All();
  engine::AudioSource& Get_Channel(std::string_view chan);

  engine::AudioClipRef Get_Clip(std::string_view name) const;
  void Set_Group_Volume(group_type group, float rate);

  void Refresh_Init();
  void update() override;

 private:
  void wake_hub() override;
  engine::Routine IE_Ambient_FadeIn();
};

}  // namespace reeflark
