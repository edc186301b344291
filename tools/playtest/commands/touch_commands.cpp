/*
 * Gives playtest scripts their commands for fingers, keys and typed text. Commands with a target
 * hand the rest of the line to locate() or reach(), and what locate() finds goes to the hand. The
 * "until" command differs in that it runs the game while it waits.
 */
#include <fmt/core.h>

#include "engine/input/input.h"
#include "playtest/command.h"
#include "playtest/hand.h"

namespace reeflark::playtest {
namespace {

const Command tap_command("tap",
                          [](Playtest& playtest, Arguments& arguments) { tap(playtest, locate(arguments.rest())); });

const Command press_command("press", [](Playtest& playtest, Arguments& arguments) {
  press(playtest, locate(arguments.rest()));
});

const Command move_command("move",
                           [](Playtest& playtest, Arguments& arguments) { move(playtest, locate(arguments.rest())); });

const Command release_command("release", [](Playtest& playtest, Arguments&) { release(playtest); });

const Command back("back", [](Playtest& playtest, Arguments&) { press_key(playtest, engine::Input::kBackKey); });

const Command key("key", [](Playtest& playtest, Arguments& arguments) { press_key(playtest, arguments.word()); });

const Command type("type", [](Playtest& playtest, Arguments& arguments) {
  // The frame lets the game run once with the text before the next command is read.
  engine::input().type_text(arguments.rest());
  playtest.frame();
});

const Command show_controls("show controls", [](Playtest&, Arguments&) {
  for (const auto& [node, point] : reachable_controls()) fmt::print("{}\t{}\n", node->path(), describe_point(point));
});

// The result is dropped: locate() itself must fail when nothing is found.
const Command expect_control("expect control", [](Playtest&, Arguments& arguments) { locate(arguments.rest()); });

const Command expect_no_control("expect no-control", [](Playtest&, Arguments& arguments) {
  require(!reach(arguments.rest()), "a touch reaches it");
});

const Command until_control("until control", [](Playtest& playtest, Arguments& arguments) {
  // The number is taken off the end first, or it would become part of the target.
  const double limit = arguments.trailing_number(kDefaultPatience);
  const std::string target = arguments.rest();
  // A timeout is not judged here; locate() then fails in its own words.
  playtest.wait_until([&] { return reach(target).has_value(); }, limit);
  locate(target);
});

}  // namespace
}  // namespace reeflark::playtest
