/*
 * Decides whether a rule holds: `check_mode` either settles the answer or defers to the list,
 * where all conditions must hold together. Conditions read the live models of player::ins, so
 * these must exist, and the result can change from call to call.
 */
#include "player/dimensional_condition_checker.h"

#include <algorithm>

#include "player/player_quest.h"
#include "player/player_ship.h"
#include "player/shortcuts.h"

namespace reeflark {

bool DimensionalConditionChecker::Condition::check_condition() const {
  const player_dimension& dimension = *player::ins->dimension;
  // The flag affects more than the two dimension tests, since the rank chosen below depends on
  // this answer too.
  const bool in_base = dimension.is_base_dimension(deceived_by_fake_base);
  // With base rank 12, parallel rank 3 and target 5, Rank_Over holds in the base dimension and
  // fails in the parallel one, while Rank_Base_Over holds in both.
  const int rank = in_base ? base_rank() : player::ins->character->parallel_rank();

  switch (type) {
    case Condition_Type::Rank_Over: return rank >= target_rank;
    case Condition_Type::Rank_Base_Over: return base_rank() >= target_rank;
    // An exact match: for target 5 it stops holding at rank 6, unlike Rank_Over.
    case Condition_Type::Reach_Rank: return rank == target_rank;
    case Condition_Type::Reach_Rank_Base: return base_rank() == target_rank;
    case Condition_Type::Base_Dimension: return in_base;
    case Condition_Type::Parallel_Dimension: return !in_base;
    case Condition_Type::Parallel_Difficulty: return dimension.current_dimension_difficulty == target_difficulty;
    case Condition_Type::Clear_Quest: return player::ins->quest->Is_Completed_Quest(target_quest);
    case Condition_Type::Arrive_Place: return player::ins->ship->place() == target_place;
    case Condition_Type::Parallel_Difficulty_Is_Not: return dimension.current_dimension_difficulty != target_difficulty;
    case Condition_Type::Highest_Cleared_Dimension: return dimension.highest_cleared_dimension >= target_difficulty;
  }
  // Reached only by a type outside the enum, which counts as not met.
  return false;
}

bool DimensionalConditionChecker::check_condition() const {
  if (check_mode == Check_Mode::Check_Conditions) return check_condition_internal();
  return check_mode == Check_Mode::Always_Valid;
}

bool DimensionalConditionChecker::check_condition_internal() const {
  // all_of is true for an empty list, so emptiness has to be tested first.
  return !conditions.empty() && std::ranges::all_of(conditions, &Condition::check_condition);
}

void DimensionalConditionChecker::Add_Condition(Condition_Type type, int target_rank, int target_dimension,
                                                const data_quest_element* target_quest,
                                                const data_place_element* target_place) {
  // `check_mode` is left alone and starts as Always_Valid, so added conditions count only once it
  // is Check_Conditions.
  conditions.push_back({.type = type,
                        .target_rank = target_rank,
                        .target_dimension = target_dimension,
                        .target_quest = target_quest,
                        .target_place = target_place});
}

}  // namespace reeflark
