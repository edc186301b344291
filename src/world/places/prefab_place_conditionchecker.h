#pragma once

#include <vector>

#include "engine/json/json.h"
#include "player/dimensional_condition_checker.h"
#include "ui/kit/view.h"

namespace reeflark {

// Shows one of several objects: that of the last condition that holds. While none holds, nothing changes.
class prefab_place_conditionchecker : public ui_view {
 public:
  struct PlaceActivateCondition {
    engine::Handle<engine::Node> obj;
    DimensionalConditionChecker condition_checker;
  };

  std::vector<PlaceActivateCondition> conditions_list;

  // [{"obj": "<path>", "condition_checker": ...}, ...]
  void read_conditions(const engine::Json& list);
  void Refresh_UI() override;
};

}  // namespace reeflark
