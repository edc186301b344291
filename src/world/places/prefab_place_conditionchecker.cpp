/*
 * Reads pairs of object and condition, and on a refresh leaves only the chosen object active.
 */
#include "world/places/prefab_place_conditionchecker.h"

#include "data/loading/read_conditions.h"
#include "engine/scene/registry.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_place_conditionchecker) {
  type.property("conditions_list", &prefab_place_conditionchecker::read_conditions);
}

void prefab_place_conditionchecker::read_conditions(const engine::Json& list) {
  for (const engine::Json& entry : list.elements()) {
    conditions_list.push_back({engine::detail::node_at(node(), entry["obj"]),
                               engine::read_as<DimensionalConditionChecker>(entry["condition_checker"])});
  }
}

void prefab_place_conditionchecker::Refresh_UI() {
  const engine::Node* chosen = nullptr;
  // The loop runs on after a match, so later entries overrule earlier ones: true, true, false
  // picks the second.
  for (const PlaceActivateCondition& entry : conditions_list) {
    if (entry.condition_checker.check_condition()) chosen = entry.obj.get();
  }
  if (!chosen) return;
  // Nodes are compared, not entries, so an object listed twice stays shown whichever of its
  // entries won.
  for (const PlaceActivateCondition& entry : conditions_list) entry.obj->set_active(entry.obj == chosen);
}

}  // namespace reeflark
