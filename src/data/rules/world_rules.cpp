/*
 * Checks places, fish, hidden spots, events, tutorials and quests against what the game's code
 * assumes of them. check_world runs the checks one after another, and each adds its findings to
 * the same ContentProblems, so a broken rule does not keep later ones from being tested. Clashes
 * of position or popup rank are found by entering keys into a map while walking a table: the entry
 * met first keeps the key, and the later one is reported.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <vector>

#include "data/data.h"
#include "data/data_craft.h"
#include "data/data_events.h"
#include "data/data_fish.h"
#include "data/data_hidden.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "data/data_setting.h"
#include "data/data_tutorial.h"
#include "data/rules/table_rules.h"
#include "player/player_dimension.h"

namespace reeflark {
namespace {

using PlaceType = data_place::Type;

// Says which places are expected to have a charge time. check_places compares both ways, so a
// charge time where none belongs is reported as well. A new special place that does not charge has
// to be excluded here by name.
bool charges(const data_place_element& place) {
  if (place.type == PlaceType::field) return true;
  return place.type == PlaceType::special && place.name != "place_special_003" && place.name != "place_special_portal";
}

// The ship's position is saved with 7 digits; at any other point it would set sail again after each load.
bool survives_saving(engine::Vec2 point) {
  // Each coordinate is turned into JSON and read back, and must be the same float. With 7 digits
  // 1234.567 returns unchanged, while 16777216 comes back as 16777220 and fails.
  return engine::Json(point.x).as_float() == point.x && engine::Json(point.y).as_float() == point.y;
}

void check_positions(ContentProblems& problems) {
  // The map starts with the origin and the ship's start, so a place on either is reported just
  // like two places on one point. Should the start be the origin, the second emplace changes
  // nothing.
  std::map<std::pair<float, float>, std::string_view> taken{{{0, 0}, "the origin"}};
  const engine::Vec2 start = data::ins->setting->default_position;
  taken.emplace(std::pair(start.x, start.y), "the ship's start");
  for (const data_place_element* place : data::ins->place->list) {
    // emplace returns the element that holds the key, old or new, so holder names the earlier
    // taker when is_free is false.
    const auto [holder, is_free] = taken.emplace(std::pair(place->position.x, place->position.y), place->name);
    problems.require(is_free, *place, std::string("its position is that of ").append(holder->second));
    problems.require(survives_saving(place->position), *place, "a position has at most 7 significant digits");
  }
}

// A checker without conditions passes too, unless its mode is Always_Invalid.
bool shows_in_parallel(const DimensionalConditionChecker& checker) {
  using Checker = DimensionalConditionChecker;
  return checker.check_mode != Checker::Check_Mode::Always_Invalid &&
         std::ranges::count(checker.conditions, Checker::Condition_Type::Base_Dimension, &Checker::Condition::type) ==
             0;
}

void check_field(const data_place_element_field& field, ContentProblems& problems) {
  // The name without its prefix is read as a number and must equal the rank. As check_names asks
  // for a field for each number below MAX_RANK, no rank is left without one.
  problems.require(field.rank == engine::Json(field.name_noPrefix()).as_int() && field.rank < data_setting::MAX_RANK,
                   field, "a field's rank is its number, and lies below the highest rank");
  // any_of is false for an empty list, so a field below CLEAR_RANK that has no visibility checker
  // is reported. Fields from CLEAR_RANK on are exempt.
  problems.require(
      field.rank >= player_dimension::CLEAR_RANK || std::ranges::any_of(field.visibility_checker, shows_in_parallel),
      field, "the parallel dimension cannot be cleared without this field");
  for (const auto& further : field.another_fish_list) {
    problems.require(further.fish->type == data_fish::Type::boss || further.fish->type == data_fish::Type::infinite,
                     field, "a further boss is of type boss or infinite");
    problems.require(further.rank > field.rank, field, "a further boss starts above its field's rank");
  }
}

void check_places(ContentProblems& problems) {
  const int amber_rank = data::ins->setting->amber_need_rank;
  bool has_first_legend = false;
  for (const data_place_element* place : data::ins->place->list) {
    problems.require(
        place->chargeable_place() == charges(*place), *place,
        "charge_time is above 0 for fields, the wheel, the moles, the exchange and alchemy, and for no other");
    if (const auto* field = place->as<data_place_element_field>()) check_field(*field, problems);
    // One legend place is enough, and a rank equal to amber_need_rank counts.
    has_first_legend |= place->type == PlaceType::legend && place->rank <= amber_rank;
  }
  problems.require(has_first_legend, "SO/place", "a legend place must be open by amber_need_rank");
}

void check_fish(ContentProblems& problems) {
  // A fish that appears in both dimensions counts in each pass, so a single one can satisfy the
  // rule twice.
  for (const Dimension_Type dimension : {Dimension_Type::Base, Dimension_Type::Parallel}) {
    const bool can_start = std::ranges::any_of(data::ins->fish->list, [dimension](const data_fish_element* fish) {
      return fish->type == data_fish::Type::nor && fish->rank_min <= 0 &&
             (fish->appear_dimension == Dimension_Type::Both || fish->appear_dimension == dimension);
    });
    problems.require(can_start, "SO/fish", "each dimension needs a normal fish from rank 0");
  }
  for (const data_hidden_group* group : data::ins->hidden->groups) {
    // The range excludes 0 and includes 1.
    problems.require(group->num_mult_inGroup > 0 && group->num_mult_inGroup <= 1, *group,
                     "num_mult_inGroup lies between 0 and 1");
  }
  for (const data_hidden_element* spot : data::ins->hidden->elements) {
    problems.require(spot->fish->type == data_fish::Type::hidden, *spot, "its fish must be a hidden fish");
  }
}

void check_events(ContentProblems& problems) {
  // 2001 is not a leap year, so 29 February does not exist in it and is refused.
  constexpr int kCommonYear = 2001;
  const auto comes_every_year = [](MonthDatePair date) {
    // The day is bounded first because chrono's day type is not specified for values above 255, so
    // a large number might otherwise turn into a valid day.
    return date.day >= 1 && date.day <= 31 && (std::chrono::year(kCommonYear) / date.month / date.day).ok();
  };
  for (const data_events_element* event : data::ins->events->list) {
    problems.require(comes_every_year(event->date_start) && comes_every_year(event->date_end), *event,
                     "both dates must exist in every year");
    // Both dates are placed in the same year, so an event from 20 December to 5 January seems to
    // end before it starts and is reported. Equal dates fail as well.
    problems.require(event->date_start.Get_DateTime(kCommonYear) < event->date_end.Get_DateTime(kCommonYear), *event,
                     "an event ends after it starts and cannot span New Year");
  }
}

void check_tutorials(ContentProblems& problems) {
  // The key is rank and dimension, and a tutorial for both dimensions takes two keys. At rank 5 a
  // base tutorial and a parallel one can stand side by side, but one for both clashes with either.
  std::map<std::pair<int, Dimension_Type>, std::string_view> popups;
  for (const data_tutorial_element* tutorial : data::ins->tutorial->dic) {
    if (!tutorial->activate_on_rank_reached) continue;
    for (const Dimension_Type dimension : {Dimension_Type::Base, Dimension_Type::Parallel}) {
      if (tutorial->target_popup_dimension != Dimension_Type::Both && tutorial->target_popup_dimension != dimension) {
        continue;
      }
      const auto [first, is_alone] = popups.emplace(std::pair(tutorial->popup_rank, dimension), tutorial->name);
      problems.require(is_alone, *tutorial, std::string("it pops up at the same rank as ").append(first->second));
    }
  }
}

// A rank reached brings its own card and its boss's card, and each quest that starts with it and its tutorial pops up
// after them: more than two of these, and a new player closes card after card before fishing again.
constexpr size_t kMostStartsOfARank = 2;

void check_rank_starts(ContentProblems& problems) {
  using Condition = DimensionalConditionChecker::Condition_Type;
  std::map<int, std::vector<const data_element*>> starts;
  for (const data_quest_element* quest : data::ins->quest->quest_list()) {
    // Quests that start in another way are left out, even if their conditions name a rank. The
    // others count once for each Rank_Base_Over condition.
    if (quest->init_condition.init_type != QuestInitCondition::QuestInitType::Achieve_Rank) continue;
    for (const auto& condition : quest->init_condition.condition_checker.conditions) {
      if (condition.type == Condition::Rank_Base_Over) starts[condition.target_rank].push_back(quest);
    }
  }
  for (const data_tutorial_element* tutorial : data::ins->tutorial->dic) {
    // Tutorials for the base dimension and for both count; those for the parallel dimension alone
    // do not.
    if (tutorial->activate_on_rank_reached && tutorial->target_popup_dimension != Dimension_Type::Parallel) {
      starts[tutorial->popup_rank].push_back(tutorial);
    }
  }
  for (const auto& [rank, entries] : starts) {
    // Quests were entered before tutorials, so back() is a tutorial if the rank has one, and
    // otherwise the last quest. A rank with three or more entries gives one problem. No vector is
    // empty, as each was created by a push_back.
    problems.require(entries.size() <= kMostStartsOfARank, *entries.back(),
                     fmt::format("rank {} already starts {} quests and tutorials", rank, kMostStartsOfARank));
  }
}

}  // namespace

void check_world(ContentProblems& problems) {
  check_positions(problems);
  check_places(problems);
  check_fish(problems);
  check_events(problems);
  check_tutorials(problems);
  check_rank_starts(problems);
  for (const data_quest_element* quest : data::ins->quest->quest_list()) {
    // A quest without a task passes whatever its num is.
    problems.require(!quest->task.isExist() || quest->task.num >= 1, *quest, "a task needs at least 1");
  }
}

}  // namespace reeflark
