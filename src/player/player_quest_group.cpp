/*
 * Moves quest groups into doing once they are activated and on to done once they are completed and
 * claimed. The reward goes out as mail, and the groups in done add up to a stat buff, so claiming
 * a group can also raise that sum.
 */
#include "player/player_quest_group.h"

#include "core/string_format.h"
#include "data/data_quest.h"
#include "data/data_quest_group_element.h"
#include "player/entry_lists.h"
#include "player/saved_names.h"
#include "player/shortcuts.h"

namespace reeflark {

using Status = data_quest_group_element::Status;

void player_quest_group::Refresh_Quest_List() {
  for (const Group group : data::ins->quest->quest_group_list) {
    // A group in either list is passed over, so refreshing again adds no duplicates and does not
    // reopen a claimed group.
    if (!contains(done, group) && !contains(doing, group) && group->isActivated()) doing.push_back(group);
  }
}

void player_quest_group::Finish_Quest_Group(Group quest_group_to_finish, EffectPos pos_effect) {
  if (quest_group_to_finish->currentStatus() != Status::Completed) return;

  std::erase(doing, quest_group_to_finish);
  done.push_back(quest_group_to_finish);
  const CurNumPair& reward = quest_group_to_finish->quest_group_reward;
  // A group without a reward currency still moves to done, but sends no mail.
  if (reward.currency) wallet().Add_Mail(reward, pos_effect, false, stringFormat::get_language("mail_added"));
}

bool player_quest_group::Has_completedGroup() const {
  return std::ranges::any_of(doing, [](Group group) { return group->currentStatus() == Status::Completed; });
}

float player_quest_group::Get_Buff_Stat_Sum() const {
  float sum = 0;
  // Walks the design table and not done itself, so a group listed twice in done counts once:
  // finished groups worth 0.1 and 0.2 give 0.3.
  for (const Group group : data::ins->quest->quest_group_list) {
    if (contains(done, group)) sum += group->reward_status_mult;
  }
  return sum;
}

void player_quest_group::Load(const engine::Json& save) {
  const engine::Json& section = save["quest_group"];
  doing = entries_named(section["doing"], *data::ins->quest, &data_quest::Get_Quest_Group_Element);
  done = entries_named(section["done"], *data::ins->quest, &data_quest::Get_Quest_Group_Element);
}

void player_quest_group::Save(engine::Json& save) {
  new_section(save, "quest_group").set("doing", short_names(doing)).set("done", short_names(done));
}

}  // namespace reeflark
