#pragma once

#include <vector>

#include "data/data_fwd.h"
#include "player/dimension_type.h"

namespace reeflark {

// A rule on the player's progress, kept in design data: when a quest starts, a place shows or a difficulty opens.
class DimensionalConditionChecker {
 public:
  enum class Check_Mode { Always_Valid, Always_Invalid, Check_Conditions };

  enum class Condition_Type {
    Rank_Over,  // "over" includes the rank itself
    Rank_Base_Over,
    Reach_Rank,
    Reach_Rank_Base,
    Base_Dimension,
    Parallel_Dimension,
    Parallel_Difficulty,
    Clear_Quest,
    Arrive_Place,
    Parallel_Difficulty_Is_Not,
    Highest_Cleared_Dimension,
  };

  struct Condition {
    Condition_Type type = Condition_Type::Rank_Over;
    bool deceived_by_fake_base = false;
    int target_rank = 0;
    int target_dimension = 0;
    int target_difficulty = 0;
    const data_quest_element* target_quest = nullptr;
    const data_place_element* target_place = nullptr;

    bool check_condition() const;
  };

  Check_Mode check_mode = Check_Mode::Always_Valid;
  std::vector<Condition> conditions;

  bool check_condition() const;
  // An empty list never holds.
  bool check_condition_internal() const;
  void Add_Condition(Condition_Type type, int target_rank, int target_dimension, const data_quest_element* target_quest,
                     const data_place_element* target_place);
};

}  // namespace reeflark
