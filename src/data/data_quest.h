#pragma once

#include "data/data_dic.h"
#include "data/data_element.h"
#include "data/data_quest_group_element.h"
#include "data/value_pairs.h"
#include "player/dimension_type.h"
#include "player/dimensional_condition_checker.h"

namespace reeflark {

struct QuestInitCondition {
  enum class QuestInitType { Manual, Achieve_Rank, Arrive_Place, Prev_Quest, Random_Encount, Server_Event };

  QuestInitType init_type = QuestInitType::Manual;
  DimensionalConditionChecker condition_checker;

  bool checkCondition() const;
  // The quest after which, or the place at which, it starts; none for the other kinds of start.
  const data_quest_element* init_quest() const;
  const data_place_element* init_place() const;
};

struct data_quest_element_task {
  const data_element* so = nullptr;  // a fish, currency, skin, place, record or skill
  int num = 0;
  const data_place_element* place = nullptr;
  Dimension_Type task_active_dimension = Dimension_Type::Both;
  int task_active_dimension_difficulty = 0;

  bool isExist() const { return so != nullptr; }
  bool player_in_target_dimension() const;
  // The task line for that much progress.
  std::string Get_Language(int now) const;
};

void read(const engine::Json& json, data_quest_element_task& task);

class data_quest {
 public:
  enum class Type { main, sub, encount, journal };
  using Quests = std::vector<const data_quest_element*>;

  explicit data_quest(const entry_store& entries) { Set_Dic(entries); }

  data_dic<data_quest_element> quest_dic;
  std::vector<const data_quest_group_element*> quest_group_list;  // by type, then by order

  const Quests& quest_list() const { return quest_dic.values(); }
  const data_quest_element* Get_Quest_Element(std::string_view name, bool withprefix) const;
  const data_quest_group_element* Get_Quest_Group_Element(std::string_view name, bool withprefix) const;

  // The quests of one kind of start whose conditions hold now: encounters, then sub, main and journal quests.
  // The conditions themselves name the place and the previous quest.
  Quests Get_Current_Rank_Quest_List() const;
  Quests Get_Place_Quest_List() const;
  Quests Get_Next_Quest_list() const;
  Quests Get_Uncleared_Quest_List() const { return Get_Current_Rank_Quest_List(); }

  static int Quest_Enum_Order(Type type);

 private:
  void Set_Dic(const entry_store& entries);
  void Set_Quest_Dic(const entry_store& entries);
  void Set_Quest_Group_List(const entry_store& entries);
  Quests starting_now(QuestInitCondition::QuestInitType init_type) const;
};

class data_quest_element : public data_element {
 public:
  enum class Status { Hidden, Doing, Completed, Done };
  static constexpr std::string_view PREFIX = "quest_";

  const data_quest_group_element* parent_group = nullptr;
  QuestInitCondition init_condition;
  data_quest::Type info_type = data_quest::Type::main;
  const data_npc_element* info_npc = nullptr;  // none stands for the default character
  data_quest_element_task task;
  const data_tutorial_element* tutorial_after_quest_done = nullptr;
  const data_place_element* reward_place = nullptr;
  Dimension_Type reward_dimension = Dimension_Type::Both;
  int reward_dimension_difficulty = 0;
  std::vector<CurNumPair> reward;
  std::vector<const data_skin_element*> reward_skin;
  bool reward_disabled = false;
  const data_cutscene_element* reward_cutscene = nullptr;

  Status currentStatus() const;
  // Where the player should sail for it, or none.
  const data_place_element* target_now() const;
  std::string name_withoutPrefix() const { return name_without(PREFIX); }
  bool player_in_target_dimension() const;

  void read_fields(entry_reader& fields) override;
};

}  // namespace reeflark
