/*
 * Runs the game in steps of a fixed length, so that waits and limits count virtual seconds, not
 * real ones. The constructor settles the data directory and stores the preferences there, start()
 * builds the application on top of them, and waiting goes through frame().
 */
#include "playtest/playtest.h"

#include "engine/store/preferences.h"
#include "player/player.h"

namespace reeflark::playtest {

Playtest::Playtest(Options chosen) : options(std::move(chosen)) {
  if (options.launch.data_dir.empty()) options.launch.data_dir = temporary_.emplace().path();
  engine::Preferences preferences(options.launch.data_dir);
  for (const auto& [key, value] : options.preferences) preferences.set_string(key, value);
  preferences.flush();
}

void Playtest::start() {
  quit();
  Launch launch = options.launch;
  launch.prepare_host = [this](engine::World& world) {
    engine::Device& device = engine::device();
    device.screen_size = options.size;
    device.language = options.language;
    device.region = options.region;
    device.unix_time = wall_clock_;
    // Taken from options, because launch.prepare_host is now this very lambda. Running last, the
    // caller's hook can override the device values set above.
    if (options.launch.prepare_host) options.launch.prepare_host(world);
  };
  app_.emplace(std::move(launch));

  constexpr double kLongestStartUp = 2;
  constexpr double kStartScreenFadeIn = 1;
  if (wait_until(player::isLoaded, kLongestStartUp)) wait(kStartScreenFadeIn);
}

void Playtest::frame() {
  if (!app_) throw Failure("the game has quit");
  elapsed_ += options.step;
  engine::device().unix_time = wall_clock_ += options.step;
  app_->step(options.step);
  if (after_frame) after_frame();
}

void Playtest::wait(double seconds) {
  // At 30 steps a second, a wait of 1 is 30 frames; less than half a step runs none.
  for (int64_t left = engine::to_int64(std::round(seconds / options.step)); left > 0; --left) frame();
}

bool Playtest::wait_until(const std::function<bool()>& condition, double limit) {
  // The condition is tested before the limit, so one that comes true in the last frame still
  // counts.
  for (const double end = elapsed_ + limit; !condition(); frame()) {
    if (elapsed_ >= end) return false;
  }
  return true;
}

}  // namespace reeflark::playtest
