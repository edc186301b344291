// Mirrors voices onto an OpenAL device. For use inside engine/audio only.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <fstream>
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
  static constexpr int kQueuedChunks = 4;

  // A long clip is read from its file a little ahead of the device, rather than held whole.
  struct Stream {
    std::ifstream file;
    int next_frame = 0;
    std::array<ALuint, kQueuedChunks> buffers{};
  };
  struct Playing {
    Voice voice;
    ALuint source = 0;
    std::shared_ptr<Stream> stream;
  };
  struct Leaving {
    ALuint source = 0;
    double free_at = 0;
    std::shared_ptr<Stream> stream;
  };

  void begin(const Voice& voice);
  void let_go(const Playing& playing);
  ALuint buffer_of(const AudioClip& clip);
  void begin_stream(Playing& playing, int first_frame);
  // Queues again what the device has played.
  void feed(Playing& playing);
  bool fill(const Playing& playing, ALuint buffer);

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<std::string, ALuint> buffers_;
  std::map<int64_t, Playing> playing_;
  std::vector<Leaving> leaving_;
};

}  // namespace engine
