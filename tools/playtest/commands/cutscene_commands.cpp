/*
 * Sits through one cutscene, waiting for each line to be typed, leaving time to read it, saving a
 * picture if a folder is given, and tapping on.
 */
#include <fmt/format.h>

#include "cutscene/player_cutscene.h"
#include "engine/render/screenshot.h"
#include "player/player.h"
#include "playtest/command.h"
#include "playtest/hand.h"
#include "presentation/cam.h"

namespace reeflark::playtest {
namespace {

constexpr double kLongestScene = 300;
constexpr double kReadingTime = 1.5;
constexpr double kLongestLook = 4;

const Command watch("watch", [](Playtest& playtest, Arguments& arguments) {
  const std::string folder = arguments.empty() ? "" : arguments.rest();
  const auto on_show = [] { return cam::ins->mode_now == cam::mode::cutscene; };
  const auto line_typed = [] { return !nodes_named("screen/panel/next").empty(); };
  require(playtest.wait_until(on_show, kDefaultPatience), "no cutscene began");

  const double deadline = playtest.elapsed() + kLongestScene;
  for (int picture = 0; on_show(); ++picture) {
    require(playtest.elapsed() < deadline, "the cutscene does not end");
    // False means that no prompt came within 4 seconds; the turn then takes a picture without a
    // tap, so a long wordless stretch is still recorded.
    const bool waits_for_tap = playtest.wait_until(line_typed, kLongestLook);
    if (waits_for_tap) playtest.wait(kReadingTime);
    // The waits above may have outlasted the scene, so the view is checked again.
    if (!folder.empty() && on_show()) engine::save_screenshot(fmt::format("{}/{:02}.png", folder, picture));
    if (waits_for_tap) tap(playtest, engine::Vec2(playtest.options.size) / 2.0F);
  }
  require(playtest.wait_until([] { return !player::ins->cutscene->busy(); }, kDefaultPatience), "the game stays dark");
});

}  // namespace
}  // namespace reeflark::playtest
