/*
 * Commands that wait for, print and check the game's state and its fight clock, and that pause,
 * restart or leave screens. States and view modes share one lookup by name, used by both "expect
 * state" and "until state". The clock commands share a mark, so "mark clock" has to run before the
 * two that measure from it.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/base/enum_names.h"
#include "engine/input/input.h"
#include "engine/render/screenshot.h"
#include "gameplay/game.h"
#include "playtest/command.h"
#include "playtest/hand.h"
#include "presentation/cam.h"

namespace reeflark::playtest {
namespace {

// "none" stands in while there is no game object, so a failure message can be built at any time.
std::string_view state_name() { return game::ins ? engine::enum_name(game::ins->state_now()) : "none"; }
std::string_view mode_name() { return cam::ins ? engine::enum_name(cam::ins->mode_now) : "none"; }
std::string state_line() { return fmt::format("state={} mode={}", state_name(), mode_name()); }

// The name is a state of the fishing loop or a view mode.
void await_state(Playtest& playtest, const std::string& name, double limit) {
  // Checked before the wait, so that a misspelt name fails at once and not after the whole limit.
  require(engine::enum_from<game::state>(name) || engine::enum_from<cam::mode>(name), "no such state or mode");
  const bool reached = playtest.wait_until([&] { return state_name() == name || mode_name() == name; }, limit);
  require(reached, "it is " + state_line());
}

const Command wait("wait", [](Playtest& playtest, Arguments& arguments) { playtest.wait(arguments.number()); });

// The fight clock runs down with the time that passes; what else takes time off it shows as a shortfall of the sum.
double clock_and_elapsed(const Playtest& playtest) { return game::ins->time_left + playtest.elapsed(); }
// Outlives the command that sets it. With 20 s left at 100 s elapsed the mark is 120; five seconds
// later, with 12 s left, the sum is 117, so 3 s were taken beyond the passing time.
double clock_mark = 0;

const Command mark_clock("mark clock",
                         [](Playtest& playtest, Arguments&) { clock_mark = clock_and_elapsed(playtest); });

const Command show_clock("show clock", [](Playtest& playtest, Arguments&) {
  fmt::print("left={:.2f} taken={:.2f}\n", game::ins->time_left, clock_mark - clock_and_elapsed(playtest));
});

const Command expect_clock_taken("expect clock-taken", [](Playtest& playtest, Arguments& arguments) {
  constexpr double kSlack = 0.01;
  const double taken = clock_mark - clock_and_elapsed(playtest);
  // The slack works both ways, so too much taken fails just as too little does.
  require(std::abs(taken - arguments.number()) < kSlack, fmt::format("{:.2f} s were taken", taken));
});

const Command show_state("show state", [](Playtest&, Arguments&) { fmt::print("{}\n", state_line()); });

const Command expect_state("expect state", [](Playtest& playtest, Arguments& arguments) {
  await_state(playtest, arguments.word(), 0);
});

const Command until_state("until state", [](Playtest& playtest, Arguments& arguments) {
  // The limit is taken from the end before the name is read from the front; without one, the
  // default applies.
  const double limit = arguments.trailing_number(kDefaultPatience);
  await_state(playtest, arguments.word(), limit);
});

// No frame is run between the two calls, so the game gets the pause and the return back to back.
const Command pause("pause", [](Playtest&, Arguments&) {
  engine::world().pause(true);
  engine::world().pause(false);
});

// A player who is lost presses back, or taps the start screen or a cutscene on, until the sea can be touched again.
const Command leave("leave", [](Playtest& playtest, Arguments&) {
  constexpr double kLongestWayOut = 600;
  const double deadline = playtest.elapsed() + kLongestWayOut;
  // Each turn makes one move and then gives the game a second to answer before the sea is tried
  // again. The start screen and a cutscene are tested first because they are left with a tap;
  // everything else gets the back key.
  while (!reach("fishing/sea")) {
    require(playtest.elapsed() < deadline, "the back key and a tap cannot leave " + state_line());
    if (const auto start = reach("start"); start && !game::ins->started()) {
      tap(playtest, *start);
    } else if (cam::ins->mode_now == cam::mode::cutscene) {
      tap(playtest, engine::Vec2(playtest.options.size) / 2.0F);
    } else {
      press_key(playtest, engine::Input::kBackKey);
    }
    playtest.wait(1);
  }
});

// Needs::nothing lets this run after the game has quit, when run() refuses ordinary commands.
const Command restart(
    "restart", [](Playtest& playtest, Arguments&) { playtest.start(); }, Command::Needs::nothing);

// Without Needs::nothing, run() would refuse this in the one state that it is meant to confirm.
const Command expect_quit(
    "expect quit", [](Playtest& playtest, Arguments&) { require(!playtest.running(), "the game is running"); },
    Command::Needs::nothing);

const Command shift_clock("shift-clock", [](Playtest& playtest, Arguments& arguments) {
  playtest.shift_wall_clock(arguments.number());
});

const Command screenshot("screenshot",
                         [](Playtest&, Arguments& arguments) { engine::save_screenshot(arguments.rest()); });

}  // namespace
}  // namespace reeflark::playtest
