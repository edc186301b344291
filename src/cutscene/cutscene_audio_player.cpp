/*
 * Plays a cutscene's sounds and fades them in and out. One-shots share audioSource, while each
 * looping clip gets a channel of its own, kept in audioLoopChannels under the clip's name. Setting
 * the audioSourcePath property fills audioClips, the list in which the Play that takes a name
 * looks for its clip. Two small components let clip events start sounds: one passes a clip on to
 * the audio player, the other plays a source directly.
 */
#include "cutscene/cutscene_audio_player.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace reeflark {
namespace {

constexpr float kFadeTime = 3;

engine::Routine IE_Fade(engine::AudioSource* source, float from, float to) {
  // Halfway through, at 1.5 of 3 seconds, a fade from 0 to 1 stands at 0.5. The loop ends without
  // reaching the exact end value, so it is set afterwards.
  for (float elapsed = 0; elapsed < kFadeTime; elapsed += engine::delta_time()) {
    source->volume = engine::lerp(from, to, elapsed / kFadeTime);
    co_await engine::next_frame();
  }
  source->volume = to;
}

void fade(engine::AudioSource& source, float from, float to) {
  // The fade runs as a routine of the source itself, so stopping the source's routines ends an
  // earlier fade before it can fight the new one over the volume.
  source.stop_routines();
  source.start_routine(IE_Fade(&source, from, to));
}

// For the clip events of anything in a cutscene.
class CutsceneAnimSfx : public engine::Component {
 public:
  engine::Handle<TolvarCutsceneAudioPlayer> audioPlayer;

  void Play_Sfx_Clip(engine::AudioClipRef clip) { audioPlayer->Play_sfx(std::move(clip)); }
};

class cutscene_03_bgm : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> audiosource;

  void Play_Audio() { audiosource->play(); }
};

}  // namespace

ENGINE_COMPONENT(TolvarCutsceneAudioPlayer) {
  using P = TolvarCutsceneAudioPlayer;
  type.field("audioClips", &P::audioClips).field("audioSource", &P::audioSource);
  // A property and not a field: giving the path calls initAudioNames, which adds to audioClips and
  // does not clear it.
  type.property("audioSourcePath", &P::initAudioNames);
  type.method("Play_sfx", &P::Play_sfx).method("Play_Loop", &P::Play_Loop).method("fadeOutAll", &P::fadeOutAll);
}

ENGINE_COMPONENT(CutsceneAnimSfx) {
  type.field("audioPlayer", &CutsceneAnimSfx::audioPlayer).method("Play_Sfx_Clip", &CutsceneAnimSfx::Play_Sfx_Clip);
}

ENGINE_COMPONENT(cutscene_03_bgm) {
  type.field("audiosource", &cutscene_03_bgm::audiosource).method("Play_Audio", &cutscene_03_bgm::Play_Audio);
}

void TolvarCutsceneAudioPlayer::initAudioNames(std::string_view audioSourcePath) {
  for (const std::string& recipe : engine::content().list(audioSourcePath, ".sound")) {
    // Keeps what follows the last slash, so "a/b/wave.sound" is looked up as "wave.sound". Without
    // a slash, rfind gives npos, npos + 1 wraps to 0, and the whole string is used. A recipe that
    // yields no clip is skipped.
    if (auto clip = engine::find_audio_clip(recipe.substr(recipe.rfind('/') + 1)))
      audioClips.push_back(std::move(clip));
  }
}

void TolvarCutsceneAudioPlayer::Play(std::string_view clipName, bool loop, bool fadeIn) {
  // Empty entries in the list are passed over, and the first of several clips with the same name
  // wins.
  const auto found = std::ranges::find_if(audioClips, [&](const auto& clip) { return clip && clip->name == clipName; });
  if (found == audioClips.end()) return engine::log_warning(fmt::format("This cutscene has no sound \"{}\"", clipName));
  Play(*found, loop, fadeIn);
}

void TolvarCutsceneAudioPlayer::Play(engine::AudioClipRef clip, bool loop, bool fadeIn) {
  if (!clip) return;
  if (!loop) Play_sfx(clip);
  // A one-shot has already been started on the shared source, so a fade-in moves the volume of
  // that whole source, not of this clip alone.
  engine::AudioSource& source = loop ? Play_Channel(clip->name, clip, true) : *audioSource;
  if (fadeIn) fade(source, 0, 1);
}

engine::AudioSource& TolvarCutsceneAudioPlayer::Play_Channel(const std::string& chan, engine::AudioClipRef clip,
                                                             bool loop) {
  // Looking up an unknown name inserts an empty handle, which the next line fills with a source on
  // a new child node. A known name reuses its source, so starting the same loop twice does not
  // layer it.
  engine::Handle<engine::AudioSource>& channel = audioLoopChannels[chan];
  if (!channel) channel = node().add_child("channel_" + chan).add<engine::AudioSource>();
  // In a group, so that a player who has turned the music down is not surprised by it.
  channel->group = engine::AudioGroup::bgm;
  channel->clip = std::move(clip);
  channel->loop = loop;
  channel->play();
  return *channel;
}

void TolvarCutsceneAudioPlayer::fadeOutAll() {
  // Starts from the present volume, so a loop still fading in at 0.4 goes from 0.4 to 0 without a
  // jump. The shared one-shot source is not touched.
  for (const auto& [name, channel] : audioLoopChannels) fade(*channel, channel->volume, 0);
}

}  // namespace reeflark
