#pragma once

#include <string>
#include <string_view>

#include "data/data_fwd.h"
#include "engine/base/ordered_map.h"
#include "player/player_model.h"

namespace reeflark {

class player_record_element {
 public:
  const data_record_element* element = nullptr;
  int num = 0;
  int rank = 0;  // the next step to claim

  bool Can_reward() const;
  float Get_reward_progress() const;
  bool isZero() const { return num == 0 && rank == 0; }
  // Claims one step. The position is on the screen.
  void Add_reward(EffectPos effect_pos);
};

// Counters that pay rewards in steps.
class player_record : public player_model {
 public:
  engine::OrderedMap<std::string, player_record_element> dic;

  // Also advances the quest tasks of that code. A code that the design data lacks counts for neither.
  void Add_num(std::string_view code, int num);
  player_record_element* Get_Dic(std::string_view code) { return dic.find(code); }
  bool Has_Can_reward() const;

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
