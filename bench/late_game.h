/*
 * Steps an offline game in a temporary folder until the player has loaded, then swaps in the late
 * save.
 */
#pragma once

#include "app/application.h"
#include "engine/content/content_store.h"
#include "engine/host/paths.h"
#include "player/player.h"

namespace reeflark {

// The running game, with the prepared late save loaded.
struct LateGame {
  // Declared ahead of the app and so destroyed after it, since the app still saves as it quits.
  engine::TemporaryDirectory directory;
  Application app{Launch{.data_dir = directory.path(), .offline = true}};

  LateGame() {
    while (!player::isLoaded()) frame();
    player::ins->LoadCloud(
        engine::ContentStore({engine::program_directory()}).read("fixtures/saves/late.json").value());
    player::ins->Save();
  }

  void frame() { app.step(1.0F / 30); }
};

}  // namespace reeflark
