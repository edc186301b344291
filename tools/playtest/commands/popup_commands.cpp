// Popups that take hours of play to meet, opened directly so that their layout can be checked.
#include <fmt/core.h>

#include "data/data.h"
#include "data/data_fish.h"
#include "data/data_quest.h"
#include "data/data_skin.h"
#include "data/data_tutorial.h"
#include "gameplay/game.h"
#include "gameplay/game_fish.h"
#include "playtest/command.h"
#include "playtest/eye.h"
#include "playtest/hand.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark::playtest {
namespace {

// How long a popup gets after it is queued before a script goes on or its layout is examined.
constexpr double kOpening = 0.3;  // seconds

// Passes the pointer through, so that a lookup can be checked in the middle of a call; null throws
// Failure.
template <class Entry>
const Entry* known(const Entry* entry) {
  require(entry, "there is no such entry");
  return entry;
}

// Fixed words are tried first, then prefixes, and anything else is looked up as a tutorial, so a
// mistyped name ends as "there is no such entry". Skins, quests and tutorials ignore the number.
void add_popup(const std::string& name, int number) {
  ui_popup& queue = *ui::ins->popup;
  if (name == "lv") return queue.Add_lv(number);
  if (name == "rank") return queue.Add_Rank(number);
  if (name == "parallel") return queue.Add_parallel(number);
  if (name == "infinite") return queue.Add_infinite(0, number);
  if (name == "legend") {
    game::ins->fish->time_legend_bonus = game_fish::TIME_LEGEND_BONUS_MAX;
    return queue.Add_legend(number, {});
  }
  if (name.starts_with("fish_"))
    return queue.Add_Fish(known(data::ins->fish->dic.find(name)), ui_popup::State::isNew, number);
  if (name.starts_with("skin_")) return queue.Add_Skin(known(data::ins->skin->find(name)), ui_popup::SkinState::none);
  if (name.starts_with("quest_"))
    return queue.Add_Quest(known(data::ins->quest->quest_dic.find(name)), ui_popup::State::isNew);
  queue.Add_tutorial(known(data::ins->tutorial->dic.find(name))->name);
}

const Command popup("popup", [](Playtest& playtest, Arguments& arguments) {
  const std::string name = arguments.word();
  // The number may be left out and is then 1.
  add_popup(name, arguments.empty() ? 1 : engine::to_int(arguments.number()));
  playtest.wait(kOpening);
});

// The names go back through add_popup, so those of fish, skins and quests must carry the prefixes
// tested there to reach the right card.
std::vector<std::string> every_card() {
  std::vector<std::string> names;
  for (const auto* fish : data::ins->fish->list) names.push_back(fish->name);
  for (const auto* skin : data::ins->skin->list) names.push_back(skin->name);
  for (const auto* quest : data::ins->quest->quest_list()) names.push_back(quest->name);
  for (const auto* tutorial : data::ins->tutorial->dic) names.push_back(tutorial->name);
  return names;
}

// Opens every card in turn and leafs through its pages. Faults are gathered and not thrown at
// once, so that one run reports them all.
const Command expect_cards("expect cards", [](Playtest& playtest, Arguments&) {
  constexpr int kMostPages = 12;
  std::string report;
  for (const std::string& name : every_card()) {
    add_popup(name, 4181);
    playtest.wait(kOpening);
    // The limit keeps a card whose next button never goes away from holding up the run.
    for (int page = 0; page < kMostPages; ++page) {
      for (const std::string& fault : layout_faults()) {
        // Faults elsewhere on the screen are passed over; only paths within the popups count.
        if (fault.find("/popups/") != std::string::npos) report += fmt::format("\n  {}: {}", name, fault);
      }
      const std::optional<engine::Vec2> next = reach("turn/next");
      if (!next) break;
      tap(playtest, *next);
    }
    // Moves the queue on before the next card is added.
    ui::ins->popup->Next();
  }
  require(report.empty(), "cards have faults:" + report);
});

}  // namespace
}  // namespace reeflark::playtest
