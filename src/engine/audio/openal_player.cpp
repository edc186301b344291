#include "engine/audio/openal_player.h"

#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/wave_header.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The device runs a little behind the game: long enough for it to finish a clip's tail, or to ramp a stopped one down.
constexpr double kLingerSeconds = 0.3;
// A clip longer than the queue is read from its file a little ahead of the device: held whole, it would stay in memory
// for as long as the game runs, and music and ambience would take megabytes. The queue outlasts the longest frame of
// a start-up once the shaders are cached.
constexpr float kChunkSeconds = 0.25F;

ALenum format_of(const AudioClip& clip) { return clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

void delete_stream_buffers(const auto& stream) {
  if (stream) alDeleteBuffers(ALsizei(stream->buffers.size()), stream->buffers.data());
}

}  // namespace

std::unique_ptr<OpenAlPlayer> OpenAlPlayer::open(ALCdevice* device, std::vector<ALCint> attributes) {
  if (!device) return nullptr;
  // Without effects a voice needs no sends; the library makes room for 256 voices whatever is asked.
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (context) return std::make_unique<OpenAlPlayer>(device, context);
  alcCloseDevice(device);
  return nullptr;
}

OpenAlPlayer::~OpenAlPlayer() {
  alcMakeContextCurrent(context_);
  for (const auto& [id, playing] : playing_) {
    alDeleteSources(1, &playing.source);
    delete_stream_buffers(playing.stream);
  }
  for (const Leaving& leaving : leaving_) {
    alDeleteSources(1, &leaving.source);
    delete_stream_buffers(leaving.stream);
  }
  for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenAlPlayer::follow(const std::vector<Voice>& voices) {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);

  std::erase_if(leaving_, [](const Leaving& leaving) {
    const bool over = world().time.unscaled_elapsed >= leaving.free_at;
    if (over) {
      alDeleteSources(1, &leaving.source);
      delete_stream_buffers(leaving.stream);
    }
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
      if (found->second.stream) feed(found->second);
    } else {
      begin(voice);
    }
  }
}

void OpenAlPlayer::begin(const Voice& voice) {
  ALuint source = 0;
  alGenSources(1, &source);
  if (!source) return;
  Playing& playing = playing_[voice.id] = {voice, source, nullptr};
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(source, AL_GAIN, voice.gain);
  // Only a voice that began before the device was ready skips ahead; a frame's delay must not cut off an attack.
  const double skipped = voice.position() > Time::kLongestFrame ? voice.position() : 0;
  if (voice.clip->length() > kChunkSeconds * kQueuedChunks) {
    begin_stream(playing, int(skipped * voice.clip->sample_rate));
  } else {
    alSourcei(source, AL_BUFFER, ALint(buffer_of(*voice.clip)));
    alSourcei(source, AL_LOOPING, voice.loop);
    if (skipped > 0) alSourcef(source, AL_SEC_OFFSET, float(skipped));
  }
  alSourcePlay(source);
}

void OpenAlPlayer::begin_stream(Playing& playing, int first_frame) {
  const AudioClip& clip = *playing.voice.clip;
  auto stream = std::make_shared<Stream>();
  stream->file.open(clip.file, std::ios::binary);
  stream->next_frame = std::clamp(first_frame, 0, clip.frames);
  alGenBuffers(ALsizei(stream->buffers.size()), stream->buffers.data());
  playing.stream = stream;
  for (const ALuint buffer : stream->buffers) {
    if (fill(playing, buffer)) alSourceQueueBuffers(playing.source, 1, &buffer);
  }
}

void OpenAlPlayer::feed(Playing& playing) {
  ALint played = 0;
  alGetSourcei(playing.source, AL_BUFFERS_PROCESSED, &played);
  for (; played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(playing.source, 1, &buffer);
    if (fill(playing, buffer)) alSourceQueueBuffers(playing.source, 1, &buffer);
  }
  // After a frame longer than the queue, the device has stopped for want of samples.
  ALint state = 0, queued = 0;
  alGetSourcei(playing.source, AL_SOURCE_STATE, &state);
  alGetSourcei(playing.source, AL_BUFFERS_QUEUED, &queued);
  if (state == AL_STOPPED && queued > 0) alSourcePlay(playing.source);
}

// A loop runs on from its start within the same buffer, so its seam is as smooth as a held clip's.
bool OpenAlPlayer::fill(const Playing& playing, ALuint buffer) {
  const AudioClip& clip = *playing.voice.clip;
  Stream& stream = *playing.stream;
  const int wanted = std::max(int(kChunkSeconds * float(clip.sample_rate)), 1);
  std::vector<int16_t> samples(size_t(wanted) * clip.channels);
  int frames = 0;
  while (frames < wanted && stream.file) {
    if (stream.next_frame >= clip.frames) {
      if (!playing.voice.loop) break;
      stream.next_frame = 0;
    }
    const int count = std::min(wanted - frames, clip.frames - stream.next_frame);
    if (count <= 0) break;
    const auto frame_bytes = std::streamoff(clip.channels * sizeof(int16_t));
    stream.file.seekg(std::streamoff(sizeof(WaveHeader)) + stream.next_frame * frame_bytes);
    stream.file.read(reinterpret_cast<char*>(&samples[size_t(frames) * clip.channels]), count * frame_bytes);
    frames += count;
    stream.next_frame += count;
  }
  if (frames == 0 || !stream.file) return false;
  alBufferData(buffer, format_of(clip), samples.data(), ALsizei(size_t(frames) * clip.channels * sizeof(int16_t)),
               clip.sample_rate);
  return true;
}

void OpenAlPlayer::let_go(const Playing& playing) {
  // Stopping in mid-wave clicks, whereas OpenAL smooths a change of gain.
  const bool ran_out = playing.voice.position() >= playing.voice.clip->length();
  if (!ran_out) alSourcef(playing.source, AL_GAIN, 0);
  leaving_.push_back({playing.source, world().time.unscaled_elapsed + kLingerSeconds, playing.stream});
}

ALuint OpenAlPlayer::buffer_of(const AudioClip& clip) {
  ALuint& buffer = buffers_[clip.name];
  if (buffer) return buffer;
  const std::vector<int16_t> samples = clip.read_samples();
  alGenBuffers(1, &buffer);
  alBufferData(buffer, format_of(clip), samples.data(), ALsizei(samples.size() * sizeof(int16_t)), clip.sample_rate);
  return buffer;
}

}  // namespace engine
