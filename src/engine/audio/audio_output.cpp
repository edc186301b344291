#include "engine/audio/audio_output.h"

#include "engine/base/math.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <chrono>
#include <future>

#include "engine/audio/openal_player.h"

namespace engine {
namespace {

class DeviceOutput : public AudioOutput {
 public:
  void follow(const std::vector<Voice>& voices) override {
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
      player_ = opening_.get();
    if (player_) player_->follow(voices);
  }

 private:
  // Probing the sound servers can take longer than drawing the first frame.
  std::future<std::unique_ptr<OpenAlPlayer>> opening_ =
      std::async(std::launch::async, [] { return OpenAlPlayer::open(alcOpenDevice(nullptr)); });
  std::unique_ptr<OpenAlPlayer> player_;
};

class MemoryOutput : public LoopbackOutput {
 public:
  explicit MemoryOutput(std::unique_ptr<OpenAlPlayer> player) : player_(std::move(player)) {}

  void follow(const std::vector<Voice>& voices) override { player_->follow(voices); }

  std::vector<float> render(float seconds) override {
    const int frames = std::max(round_to_int(seconds * kSampleRate), 0);
    std::vector<float> samples(size_t(frames) * 2);
    alcRenderSamplesSOFT(player_->device(), samples.data(), frames);
    return samples;
  }

 private:
  std::unique_ptr<OpenAlPlayer> player_;
};

}  // namespace

std::unique_ptr<AudioOutput> open_sound_device() { return std::make_unique<DeviceOutput>(); }

std::unique_ptr<LoopbackOutput> open_loopback() {
  auto player = OpenAlPlayer::open(alcLoopbackOpenDeviceSOFT(nullptr),
                                   {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY, LoopbackOutput::kSampleRate});
  return player ? std::make_unique<MemoryOutput>(std::move(player)) : nullptr;
}

}  // namespace engine
