#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/data_fwd.h"
#include "engine/base/indexed_list.h"
#include "engine/base/ordered_map.h"
#include "player/player_model.h"

namespace reeflark {

// The quests under way, each with its task counter, and the finished ones.
class player_quest : public player_model {
 public:
  using Quest = const data_quest_element*;

  engine::OrderedMap<Quest, int> doing;
  engine::IndexedList<Quest> done;  // looked up by every refresh of the interface
  // Where the running quests point the player; a place may be listed more than once.
  std::vector<const data_place_element*> doing_place;

  void Add_Quest(Quest quest);
  void Add_Quest_List(const std::vector<Quest>& quest_list);
  void Add_Encount_Quest();
  // The code is the asset name of what was caught, spent, reached or used.
  void Add_Task(std::string_view code, int num);
  // The position is on the screen.
  void Finish_Quest(Quest quest, EffectPos effect_pos);
  void Set_Doing_Place();

  bool Is_Completed_Quest(Quest quest) const;
  int Get_task_num(Quest quest) const;
  float Get_task_Finish_rate(Quest quest) const;
  bool Get_task_Finished(Quest quest) const;
  bool Get_Can_Reward(Quest quest) const;
  bool Player_At_Quest_Reward_Place(Quest quest) const;
  bool Has_Task(std::string_view code, bool& allDone) const;
  bool Has_Tasks(const std::vector<std::string>& codes, bool& allDone) const;

  void Godmod_TaskDone(Quest quest);
  void Godmod_QuestAll();

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;

 private:
  void reward(Quest quest, EffectPos effect_pos);
};

}  // namespace reeflark
