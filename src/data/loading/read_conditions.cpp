/*
 * Turns a JSON rule into a checker. A plain boolean fixes the result, while an object yields one
 * condition for each value under each key. The key selects the condition's type, and the type
 * decides which target field the value is read into.
 */
#include "data/loading/read_conditions.h"

#include "data/data_place.h"
#include "data/data_quest.h"

namespace reeflark {
namespace {

using Condition = DimensionalConditionChecker::Condition;
using Type = DimensionalConditionChecker::Condition_Type;

// A modifier for the whole rule, not a condition, so the loop over the members skips it.
constexpr std::string_view kDeceived = "deceived_by_fake_base";

void read_target(const engine::Json& target, Condition& condition) {
  switch (condition.type) {
    case Type::Rank_Over:
    case Type::Rank_Base_Over:
    case Type::Reach_Rank:
    case Type::Reach_Rank_Base: return engine::read(target, condition.target_rank);
    case Type::Parallel_Difficulty:
    case Type::Parallel_Difficulty_Is_Not:
    case Type::Highest_Cleared_Dimension: return engine::read(target, condition.target_difficulty);
    case Type::Clear_Quest: return read(target, condition.target_quest);
    case Type::Arrive_Place: return read(target, condition.target_place);
    case Type::Base_Dimension:
    case Type::Parallel_Dimension:
      // These types have no target to store, so the value must be true. False is refused, as it
      // could be mistaken for a negation.
      if (!engine::read_as<bool>(target)) engine::throw_expected("true", target);
  }
}

}  // namespace

void read(const engine::Json& json, DimensionalConditionChecker& checker) {
  using Mode = DimensionalConditionChecker::Check_Mode;
  // Drops earlier conditions so that reading into a used checker replaces its rule.
  checker.conditions.clear();
  if (!json.is_object()) {
    checker.check_mode = engine::read_as<bool>(json) ? Mode::Always_Valid : Mode::Always_Invalid;
    return;
  }

  checker.check_mode = Mode::Check_Conditions;
  // Read ahead of the loop because every condition carries a copy, wherever the key stands in the
  // object.
  const bool deceived = engine::read_or(json[kDeceived], false);
  for (const auto& [key, value] : json.members()) {
    if (key == kDeceived) continue;
    const Condition blank{.type = engine::read_as<Type>(key), .deceived_by_fake_base = deceived};
    // A single value is treated as a list of one. Two quests in a list become two conditions of
    // the same type, and an empty list adds none.
    for (const engine::Json& target : value.is_array() ? value.elements() : std::vector{value}) {
      read_target(target, checker.conditions.emplace_back(blank));
    }
  }
}

}  // namespace reeflark
