#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "app/application.h"
#include "engine/host/paths.h"
#include "engine/widgets/rect.h"

namespace reeflark {

// The text of a file under tests/fixtures/.
std::string fixture(const std::string& name);

// A widget's box in screen pixels, as drawn now.
engine::Bounds drawn(const engine::Node& node);

// The whole game with its real content, offline and without a display, in a data directory of its own.
class GameTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0F / 30;

  GameTest();

  // Runs up to the start screen, quitting any game that is running. A save, if given, replaces the stored one.
  void start(const std::optional<std::string>& save = std::nullopt);
  void quit() { app.reset(); }
  // Writes a preference while no game is running.
  void store(std::string_view key, std::string value);
  std::string stored(std::string_view key);

  void frames(int count = 1);
  void wait(float seconds);
  // False when it has not come true within the limit.
  bool wait_until(const std::function<bool()>& condition, float limit = 60);

  engine::TemporaryDirectory directory;
  Launch launch;
  std::optional<Application> app;
};

}  // namespace reeflark
