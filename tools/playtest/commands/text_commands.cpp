#include <fmt/format.h>

#include <algorithm>

#include "playtest/command.h"
#include "playtest/eye.h"
#include "playtest/hand.h"

namespace reeflark::playtest {
namespace {

const Command show_texts("show texts", [](Playtest&, Arguments&) {
  for (const engine::Label* label : visible_labels()) {
    std::string text = label->text();
    std::ranges::replace(text, '\n', ' ');
    fmt::print("{}\t{}\n", label->node().path(), text);
  }
});

const Command expect_text("expect text", [](Playtest&, Arguments& arguments) {
  const std::string text = arguments.rest();
  require(text_visible(text), fmt::format("no label shows \"{}\"", text));
});

const Command expect_no_text("expect no-text", [](Playtest&, Arguments& arguments) {
  const std::string text = arguments.rest();
  require(!text_visible(text), fmt::format("a label shows \"{}\"", text));
});

const Command until_text("until text", [](Playtest& playtest, Arguments& arguments) {
  const double patience = arguments.trailing_number(kDefaultPatience);
  const std::string text = arguments.rest();
  require(playtest.wait_until([&] { return text_visible(text); }, patience),
          fmt::format("no label showed \"{}\"", text));
});

const Command show_layout("show layout", [](Playtest&, Arguments&) {
  for (const std::string& fault : layout_faults()) fmt::print("{}\n", fault);
});

void require_sound_layout() {
  const std::vector<std::string> faults = layout_faults();
  require(faults.empty(), fmt::format("the layout has faults:\n  {}", fmt::join(faults, "\n  ")));
}

const Command expect_layout("expect layout", [](Playtest&, Arguments&) { require_sound_layout(); });

const Command visit("visit", [](Playtest& playtest, Arguments& arguments) {
  constexpr double kOpening = 0.4;  // seconds
  tap(playtest, locate(arguments.word()));
  playtest.wait(kOpening);
  require_sound_layout();
});

}  // namespace
}  // namespace reeflark::playtest
