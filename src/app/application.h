#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/build_options.h"
#include "engine/host/device.h"
#include "engine/scene/world.h"

namespace reeflark {

// Everything that comes into a run of the game from outside, but for time and touches.
struct Launch {
  BuildHelper_Asset build;
  std::filesystem::path data_dir;
  bool data_dir_named = false;  // by the player, so it may be a folder of theirs that holds more than the game's files
  uint64_t seed = 1;
  bool offline = false;
  std::filesystem::path services_file;
  std::optional<double> server_time;  // what the stand-in server's clock starts at
  bool real_time = false;             // or else each frame waits for the servers, so that a run repeats exactly
  std::string scene;                  // a test scene to open instead of the game; developer builds only

  // Fills in the device's facts and provides the host's own services, before any scene is built.
  std::function<void(engine::World&)> prepare_host;
};

// One run of the game, from its first scene to its quit. It needs no display and no sound device.
// Throws ContentError or StoreError when the game cannot start.
class Application {
 public:
  explicit Application(Launch launch);
  // Quits cleanly, so the game saves.
  ~Application();

  engine::World& world() { return world_; }
  const Launch& launch() const { return launch_; }

  // The host has set Device::unix_time and queued the input.
  void step(float seconds) { world_.step(seconds); }

 private:
  Launch launch_;
  engine::World world_;
};

}  // namespace reeflark
