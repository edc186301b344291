#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/addon_setting.h"
#include "engine/base/enum_names.h"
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

// The texts of the visible labels by where they stand, with every run of digits written as "#": amounts and clocks
// move on between two runs of the same save, and the words around them are what a change of language must reach. A
// label that only one of two runs shows has scrolled or timed differently, so only labels that both show are matched.
// The toast and the speech of the people at a place are left out: they come and go with the clock, and are worded
// afresh, the speech at random, each time that they show.
using Words = std::map<std::string, std::multiset<std::string>>;

Words visible_words() {
  Words words;
  for (const engine::Label* label : visible_labels()) {
    const std::string path = label->node().path();
    if (path.find("/toast/") != std::string::npos || path.find("/speech/") != std::string::npos) continue;
    std::string text;
    for (const char c : label->plain_text()) {
      if (!std::isdigit(static_cast<unsigned char>(c))) {
        text += c == '\n' ? ' ' : c;
      } else if (text.empty() || text.back() != '#') {
        text += '#';
      }
    }
    words[path].insert(std::move(text));
  }
  return words;
}

// Kept across restarts, by tag and language.
std::map<std::string, Words> words_seen;

std::vector<std::string> differences(const Words& before, const Words& now) {
  std::vector<std::string> lines;
  for (const auto& [path, texts] : now) {
    const auto earlier = before.find(path);
    if (earlier == before.end() || earlier->second == texts) continue;
    lines.push_back(fmt::format("{}\n    before: {}\n    now:    {}", path, fmt::join(earlier->second, " | "),
                                fmt::join(texts, " | ")));
  }
  return lines;
}

const Command match_texts("match texts", [](Playtest&, Arguments& arguments) {
  const std::string key = fmt::format("{} in {}", arguments.rest(), engine::enum_name(addon_setting::language()));
  const auto [seen, first] = words_seen.try_emplace(key, visible_words());
  if (first) return;
  const std::vector<std::string> changed = differences(seen->second, visible_words());
  require(changed.empty(), fmt::format("{} shows other texts than before:\n  {}", key, fmt::join(changed, "\n  ")));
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
