#pragma once

#include <vector>

#include "data/data_fwd.h"
#include "player/player_model.h"

namespace reeflark {

// The story lines under way, and those whose reward was taken.
class player_quest_group : public player_model {
 public:
  using Group = const data_quest_group_element*;

  std::vector<Group> doing;
  std::vector<Group> done;

  void Refresh_Quest_List();
  void tryInitialize() { Refresh_Quest_List(); }
  void Finish_Quest_Group(Group quest_group_to_finish, EffectPos pos_effect);
  bool Has_completedGroup() const;
  float Get_Buff_Stat_Sum() const;

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
