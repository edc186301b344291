#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace reeflark {

// Lets a control or an animation event play an effect.
class sound_player : public engine::Component {
 public:
  engine::AudioClipRef sfx;

  void Play_Sfx() { Play_Sfx_Clip(sfx); }
  void Play_Sfx_Clip(engine::AudioClipRef clip);
};

// Plays an effect whenever its object is shown.
class sound_onShow : public engine::Component {
 public:
  engine::AudioClipRef clip;

  void on_enable() override;
};

}  // namespace reeflark
