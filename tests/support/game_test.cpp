/*
 * Runs the application inside a test, with time that moves only when the test steps it. start()
 * replaces any running game and waits until the save is loaded; wait() and wait_until() turn
 * seconds into calls of frames(). Preferences live in the test's own directory, so they outlast a
 * quit and the next start() finds them.
 */
#include "support/game_test.h"

#include <fstream>
#include <sstream>

#include "engine/store/preferences.h"
#include "engine/widgets/walk.h"
#include "player/player.h"

namespace reeflark {

std::string fixture(const std::string& name) {
  std::ifstream file(engine::program_directory() / "fixtures" / name, std::ios::binary);
  if (!file) throw std::runtime_error("no fixture " + name);
  return (std::ostringstream() << file.rdbuf()).str();
}

engine::Bounds drawn(const engine::Node& node) {
  const std::optional<engine::Placement> placement = engine::placement_of(node);
  // A node without a placement gives empty bounds instead of failing.
  return placement ? placement->project(engine::Rect::of(node)->bounds()) : engine::Bounds{};
}

GameTest::GameTest() {
  launch.data_dir = directory.path();
  launch.offline = true;
}

void GameTest::start(const std::optional<std::string>& save) {
  // The old game must be gone before store() opens the same preferences on its own.
  quit();
  if (save) store(launch.build.TesterMod ? "player_data_tester" : "player_data", *save);
  app.emplace(launch);
  if (!wait_until(player::isLoaded, 5)) throw std::runtime_error("the save was never loaded");
}

void GameTest::store(std::string_view key, std::string value) {
  engine::Preferences preferences(directory.path());
  preferences.set_string(key, std::move(value));
  preferences.flush();
}

std::string GameTest::stored(std::string_view key) {
  return app ? engine::preferences().get_string(key) : engine::Preferences(directory.path()).get_string(key);
}

void GameTest::frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The device's clock moves with the frames, so game logic that reads the date sees the same
    // time pass.
    engine::device().unix_time += kFrame;
    app->step(kFrame);
  }
}

void GameTest::wait(float seconds) { frames(engine::round_to_int(seconds / kFrame)); }

bool GameTest::wait_until(const std::function<bool()>& condition, float limit) {
  // The condition is tested before each frame and again after the last; a limit of 5 allows 150
  // frames.
  for (int left = engine::round_to_int(limit / kFrame); left > 0 && !condition(); --left) frames();
  return condition();
}

}  // namespace reeflark
