/*
 * Passes clips from templates and events on to the sound hub, either on a call or each time the
 * node's component is enabled.
 */
#include "presentation/sound_player.h"

#include "engine/scene/registry.h"
#include "presentation/sound.h"

namespace reeflark {
namespace {

void play(const engine::AudioClipRef& clip) {
  // Playing goes by name, so a clip whose name the hub's table lacks makes no sound.
  if (clip && sound::ins) sound::ins->Play_Sfx(clip->name);
}

}  // namespace

ENGINE_COMPONENT(sound_player) {
  type.field("sfx", &sound_player::sfx)
      .method("Play_Sfx", &sound_player::Play_Sfx)
      .method("Play_Sfx_Clip", &sound_player::Play_Sfx_Clip);
}

ENGINE_COMPONENT(sound_onShow) { type.field("clip", &sound_onShow::clip); }

void sound_player::Play_Sfx_Clip(engine::AudioClipRef clip) { play(clip); }

void sound_onShow::on_enable() { play(clip); }

}  // namespace reeflark
