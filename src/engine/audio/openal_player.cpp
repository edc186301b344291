#include "engine/audio/openal_player.h"

#include <AL/alext.h>

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

// The device runs a little behind the game: long enough for it to finish a clip's tail, or to ramp a stopped one down.
constexpr double kLingerSeconds = 0.3;

}  // namespace

std::unique_ptr<OpenAlPlayer> OpenAlPlayer::open(ALCdevice* device, std::vector<ALCint> attributes) {
  if (!device) return nullptr;
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (context) return std::make_unique<OpenAlPlayer>(device, context);
  alcCloseDevice(device);
  return nullptr;
}

OpenAlPlayer::~OpenAlPlayer() {
  alcMakeContextCurrent(context_);
  for (const auto& [id, playing] : playing_) alDeleteSources(1, &playing.source);
  for (const Leaving& leaving : leaving_) alDeleteSources(1, &leaving.source);
  for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenAlPlayer::follow(const std::vector<Voice>& voices) {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);

  std::erase_if(leaving_, [](const Leaving& leaving) {
    const bool over = world().time.unscaled_elapsed >= leaving.free_at;
    if (over) alDeleteSources(1, &leaving.source);
    return over;
  });
  std::erase_if(playing_, [&](const auto& entry) {
    const bool gone = std::ranges::find(voices, entry.first, &Voice::id) == voices.end();
    if (gone) let_go(entry.second);
    return gone;
  });
  for (const Voice& voice : voices) {
    if (const auto found = playing_.find(voice.id); found != playing_.end()) {
      alSourcef(found->second.source, AL_GAIN, voice.gain);
    } else {
      begin(voice);
    }
  }
}

void OpenAlPlayer::begin(const Voice& voice) {
  ALuint source = 0;
  alGenSources(1, &source);
  if (!source) return;
  alSourcei(source, AL_BUFFER, ALint(buffer_of(*voice.clip)));
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcei(source, AL_LOOPING, voice.loop);
  alSourcef(source, AL_GAIN, voice.gain);
  // Only a voice that began before the device was ready skips ahead; a frame's delay must not cut off an attack.
  if (voice.position() > Time::kLongestFrame) alSourcef(source, AL_SEC_OFFSET, float(voice.position()));
  alSourcePlay(source);
  playing_[voice.id] = {voice, source};
}

void OpenAlPlayer::let_go(const Playing& playing) {
  // Stopping in mid-wave clicks, whereas OpenAL smooths a change of gain.
  const bool ran_out = playing.voice.position() >= playing.voice.clip->length();
  if (!ran_out) alSourcef(playing.source, AL_GAIN, 0);
  leaving_.push_back({playing.source, world().time.unscaled_elapsed + kLingerSeconds});
}

ALuint OpenAlPlayer::buffer_of(const AudioClip& clip) {
  ALuint& buffer = buffers_[clip.name];
  if (buffer) return buffer;
  const std::vector<int16_t> samples = clip.read_samples();
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               ALsizei(samples.size() * sizeof(int16_t)), clip.sample_rate);
  return buffer;
}

}  // namespace engine
