/*
 * Works out the state of a quest group from its child quests and the player's progress. The
 * children are collected from the full quest list on first use and kept, while counts and status
 * are computed afresh on each call.
 */
#include "data/data_quest_group_element.h"

#include <algorithm>

#include "data/data.h"
#include "data/data_quest.h"
#include "data/loading/entry_reader.h"
#include "player/player.h"
#include "player/player_quest.h"
#include "player/player_quest_group.h"

namespace reeflark {

const std::vector<const data_quest_element*>& data_quest_group_element::child_quest_elements() const {
  // Needs the quests to be loaded with their parent groups, because the result is not refreshed
  // later. A group without children is remembered as well.
  if (!children_) {
    children_ = data::ins->quest->quest_list();
    std::erase_if(*children_, [this](const data_quest_element* quest) { return quest->parent_group != this; });
    // Descending by enum value, so the declaration order of data_quest::Type decides the order
    // here.
    std::ranges::stable_sort(*children_, std::greater(), &data_quest_element::info_type);
  }
  return *children_;
}

int data_quest_group_element::completed_child_quest_count() const {
  return static_cast<int>(std::ranges::count_if(child_quest_elements(), [](const data_quest_element* quest) {
    return player::ins->quest->Is_Completed_Quest(quest);
  }));
}

bool data_quest_group_element::isActivated() const {
  const player_quest& progress = *player::ins->quest;
  return std::ranges::any_of(child_quest_elements(), [&](const data_quest_element* quest) {
    return progress.doing.contains(quest) || progress.Is_Completed_Quest(quest);
  });
}

data_quest_group_element::Status data_quest_group_element::currentStatus() const {
  if (std::ranges::count(player::ins->quest_group->done, this) > 0) return Status::Done;
  if (!isActivated()) return Status::Hidden;
  // An active group has at least one child, so a group without children stays Hidden and never
  // becomes Completed through 0 of 0.
  return completed_child_quest_count() < total_child_quest_count() ? Status::Doing : Status::Completed;
}

void data_quest_group_element::read_fields(entry_reader& fields) {
  fields.required("type", type)
      .optional("order", order)
      .required("quest_group_reward", quest_group_reward)
      .optional("reward_status_mult", reward_status_mult);
}

}  // namespace reeflark
