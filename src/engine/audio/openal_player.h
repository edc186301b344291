// Mirrors voices onto an OpenAL device. For use inside engine/audio only.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace engine {

class OpenAlPlayer {
 public:
  // Takes the device over. None without one, or when it gives no context.
  static std::unique_ptr<OpenAlPlayer> open(ALCdevice* device, std::vector<ALCint> attributes = {});

  OpenAlPlayer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  OpenAlPlayer(const OpenAlPlayer&) = delete;
  OpenAlPlayer& operator=(const OpenAlPlayer&) = delete;
  ~OpenAlPlayer();

  ALCdevice* device() const { return device_; }
  void follow(const std::vector<Voice>& voices);

 private:
  struct Playing {
    Voice voice;
    ALuint source = 0;
  };
  struct Leaving {
    ALuint source = 0;
    double free_at = 0;
  };

  void begin(const Voice& voice);
  void let_go(const Playing& playing);
  ALuint buffer_of(const AudioClip& clip);

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<std::string, ALuint> buffers_;
  std::map<int64_t, Playing> playing_;
  std::vector<Leaving> leaving_;
};

}  // namespace engine
