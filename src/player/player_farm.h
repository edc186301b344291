#pragma once

#include <string>

#include "data/data_farm.h"
#include "engine/base/ordered_map.h"
#include "player/player_model.h"

namespace reeflark {

// The farm: its parts and their bonuses, its gold and its portal. The timers run on the play clock.
class player_farm : public player_model {
 public:
  using Part = const data_farm_element*;

  double time_gold = 0;
  double time_portal = 0;
  // The recipe that the craft page has open.
  const data_craft_element* craft = nullptr;
  // Null for a slot that shows its default.
  engine::OrderedMap<data_farm::Type, Part> selected;

  int Get_level(Part element) const;
  int Get_level_sum(data_farm::Type type) const;
  float Get_status(Part element) const;
  float Get_status_sum(data_farm::Type type) const;
  std::string Get_status_text(Part element) const;
  std::string Get_status_sum_text(data_farm::Type type) const;

  void Set_selected(Part element);
  // The content path of the template.
  std::string Get_selected_prefab(data_farm::Type type) const;
  // Empty for a slot that shows its default.
  std::string Get_selected_name(data_farm::Type type) const;

  double portal_time_cool() const;
  bool portal_isReady() const;
  double portal_time_left() const;
  void portal_use();

  double reward_time_max() const;
  bool reward_canGet() const;
  bool reward_isFull() const;
  double reward_time_need() const;
  void Get_reward(EffectPos effect_pos, bool isWorldPos);

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
