/*
 * Starts the game from the command line and turns the way it ends into an exit code. Defaults fill
 * a Launch, the parser writes the player's options over them, and the result moves into an
 * Application that a window host runs. Failures travel as exceptions to the handlers in main: 2
 * stands for a misused command line, 1 for anything else that went wrong.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/application.h"
#include "engine/audio/audio_output.h"
#include "engine/host/display.h"
#include "engine/host/paths.h"
#include "engine/host/window_host.h"

namespace reeflark {
namespace {

constexpr glm::ivec2 kWindowSize{540, 960};
constexpr int kFailed = 1;
constexpr int kMisused = 2;

Launch default_launch() {
  Launch launch;
  launch.build.Godmod = launch.build.Debug_Log = launch.build.Development_Build = REEFLARK_GODMOD;
  launch.build.TesterMod = REEFLARK_TESTER;
  launch.build.China_Build = REEFLARK_CHINA;
  launch.data_dir = engine::user_data_directory("reeflark");
  std::random_device entropy;
  launch.seed = std::uniform_int_distribution<uint64_t>()(entropy);
  launch.real_time = true;
  const std::filesystem::path services = engine::user_config_directory("reeflark") / "services.json";
  // With an error code, a folder that cannot be read counts as having no services file; the plain
  // overload would throw.
  if (std::error_code unreadable; std::filesystem::exists(services, unreadable)) launch.services_file = services;
  return launch;
}

// The parser writes into launch through references, so launch must stay in place until parsing is
// done. An absent option leaves its default.
void add_options(CLI::App& options, Launch& launch) {
  options.set_version_flag("--version", fmt::format("Reeflark {:.3f}", launch.build.Version));
  options.add_option("--data-dir", launch.data_dir, "Where the save and the settings are kept")
      ->type_name("DIR")
      ->default_str(launch.data_dir.string());
  options.add_option("--services", launch.services_file, "Hosts and keys of outside services to use")
      ->check(CLI::ExistingFile);
  options.add_flag("--offline", launch.offline, "Start no stand-in server: no daily rewards, events or cloud saves");
  if (launch.build.Godmod) options.add_option("--scene", launch.scene, "Open a test scene instead of the game");
}

void play(Launch launch) {
  engine::WindowHost host("Reeflark", kWindowSize);
  // The host is declared before the game and so outlives it, which keeps this reference valid.
  launch.prepare_host = [&host](engine::World& world) { host.prepare(world); };
  Application game(std::move(launch));
  engine::audio().set_output(engine::open_sound_device());
  host.set_icon("Icon/reeflark");
  host.run(game.world());
}

}  // namespace
}  // namespace reeflark

int main(int argc, char** argv) {
  using namespace reeflark;
  CLI::App options("Reeflark, an idle fishing adventure. Click or touch to play; Escape goes back.", "reeflark");
  // Outside the try block so that the last handler can read it. A failure before parsing finds it
  // false and goes to stderr alone.
  bool report_in_window = false;
  try {
    Launch launch = default_launch();
    add_options(options, launch);
    options.add_flag("--report-in-window", report_in_window,
                     "Show a failure to start in a window too, for a player who started the game from a menu");
    options.parse(argc, argv);
    // The folder has a default, so only the count tells whether the player named one.
    launch.data_dir_named = options.count("--data-dir") > 0;
    play(std::move(launch));
    return 0;
  } catch (const CLI::Success& answered) {
    // Requests for help or the version end here. Success derives from ParseError, so its handler
    // has to come first.
    return options.exit(answered);
  } catch (const CLI::ParseError& mistake) {
    fmt::print(stderr, "reeflark: {} (see --help)\n", mistake.what());
    return kMisused;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "reeflark: {}\n", failure.what());
    if (report_in_window) engine::show_failure("Reeflark", fmt::format("Reeflark cannot start: {}", failure.what()));
    return kFailed;
  }
}
