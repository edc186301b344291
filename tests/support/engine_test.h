#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "engine/content/content_store.h"
#include "engine/host/paths.h"
#include "engine/scene/world.h"

namespace engine {

// An empty world. Its content is whatever the test writes, laid over the game's own.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0F / 30;

  EngineTest() {
    std::vector<std::filesystem::path> roots = content_roots("reeflark");
    roots.insert(roots.begin(), directory.path());
    world.provide<ContentStore>(roots);
  }

  void write_content(const std::string& file, std::string_view text) const {
    std::filesystem::create_directories((directory.path() / file).parent_path());
    std::ofstream(directory.path() / file) << text;
  }

  void frames(int count = 1, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) world.step(seconds);
  }

  TemporaryDirectory directory;
  World world;
};

}  // namespace engine
