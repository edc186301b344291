#pragma once

#include "engine/json/json.h"
#include "player/dimensional_condition_checker.h"

namespace reeflark {

// In content a rule is true, false, or an object of conditions that must all hold:
//   {"Rank_Base_Over": 5, "Clear_Quest": "quest_main_003", "Base_Dimension": true, "deceived_by_fake_base": true}
// A list of values repeats a condition, as in {"Clear_Quest": ["quest_a", "quest_b"]}.
void read(const engine::Json& json, DimensionalConditionChecker& checker);

}  // namespace reeflark
