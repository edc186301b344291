/*
 * Provides the two outputs that mirror the mixer, a sound device and a renderer into memory, each
 * handing its voices to an OpenAlPlayer. The device is opened on another thread, and until that is
 * done its follow() does nothing. The memory output is only made once its player exists, so it can
 * use it without a check.
 */
#include "engine/audio/audio_output.h"

#include "engine/base/math.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <future>

#include "engine/audio/openal_player.h"

namespace engine {
namespace {

void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

// Having no sound card is no error to the player, but OpenAL and ALSA would each fill the terminal about it.
// Setting ALSOFT_LOGLEVEL brings their lines back.
void hush_sound_libraries() {
  if (std::getenv("ALSOFT_LOGLEVEL")) return;
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  // Looked up at run time, so there is no need to link against ALSA; where it is not loaded, the
  // step is skipped.
  if (void* set_handler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
    reinterpret_cast<int (*)(decltype(&ignore_alsa_error))>(set_handler)(ignore_alsa_error);
}

// Destroying it while the device is still opening waits for that thread, as a future from
// std::async does.
class DeviceOutput : public AudioOutput {
 public:
  void follow(const std::vector<Voice>& voices) override {
    // The zero wait asks without blocking the frame. get() leaves the future invalid, so valid()
    // has to be tested first on later frames.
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
    // Half a second is 22050 frames, or 44100 floats; a negative length gives none.
    const int frames = std::max(round_to_int(seconds * kSampleRate), 0);
    std::vector<float> samples(size_t(frames) * 2);
    alcRenderSamplesSOFT(player_->device(), samples.data(), frames);
    return samples;
  }

 private:
  std::unique_ptr<OpenAlPlayer> player_;
};

}  // namespace

std::unique_ptr<AudioOutput> open_sound_device() {
  // This has to come first, because making the output starts the thread that opens the device.
  hush_sound_libraries();
  return std::make_unique<DeviceOutput>();
}

std::unique_ptr<LoopbackOutput> open_loopback() {
  // The format asked for here must match the buffer that render() lays out: two floats a frame.
  auto player = OpenAlPlayer::open(alcLoopbackOpenDeviceSOFT(nullptr),
                                   {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY, LoopbackOutput::kSampleRate});
  return player ? std::make_unique<MemoryOutput>(std::move(player)) : nullptr;
}

}  // namespace engine
