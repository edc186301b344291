/*
 * Describes a quest group: its fixed data, and a status derived from its child quests, which point
 * to the group rather than being listed in its entry.
 */
#pragma once

#include <optional>

#include "data/data_element.h"
#include "data/value_pairs.h"

namespace reeflark {

// A story line of quests.
class data_quest_group_element : public data_element {
 public:
  // The declaration order is also the sort order of data_quest::quest_group_list.
  enum class Type { Main, Story, Parallel, Journal, Contents_Unlock };
  enum class Status { Hidden, Doing, Completed, Done };
  static constexpr std::string_view PREFIX = "questgroup_";

  Type type = Type::Main;
  int order = 0;
  CurNumPair quest_group_reward;
  float reward_status_mult = 0;

  // Journal entries first, then encounters, sub and main quests.
  const std::vector<const data_quest_element*>& child_quest_elements() const;
  int total_child_quest_count() const { return static_cast<int>(child_quest_elements().size()); }
  int completed_child_quest_count() const;
  bool isActivated() const;
  Status currentStatus() const;
  std::string name_withoutPrefix() const { return name_without(PREFIX); }

  void read_fields(entry_reader& fields) override;

 private:
  // No value means not collected yet. It is mutable so that const getters can fill it; the quests
  // are not owned.
  mutable std::optional<std::vector<const data_quest_element*>> children_;
};

}  // namespace reeflark
