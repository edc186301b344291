/*
 * Holds the quests and quest groups, and decides which quests can start now, how far a quest has
 * come and where it sends the player. The quest data stays fixed after loading; progress is looked
 * up in the player's quest state, and start conditions are evaluated on each call. A quest points
 * first to the place of its task and, once the count is reached, to the place of its reward.
 */
#include "data/data_quest.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/string_format.h"
#include "data/data_currency.h"
#include "data/data_cutscene.h"
#include "data/data_fish.h"
#include "data/data_npc.h"
#include "data/data_place.h"
#include "data/data_record.h"
#include "data/data_skill.h"
#include "data/data_skin.h"
#include "data/data_tutorial.h"
#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"
#include "data/loading/read_conditions.h"
#include "player/player.h"
#include "player/player_dimension.h"
#include "player/player_quest.h"

namespace reeflark {
namespace {

using InitType = QuestInitCondition::QuestInitType;
using Condition = DimensionalConditionChecker::Condition;
using ConditionType = DimensionalConditionChecker::Condition_Type;

// One without targets when there is none.
Condition first_condition(const DimensionalConditionChecker& checker, ConditionType type) {
  // If several conditions have this type, the first in the list is taken and the others are
  // ignored.
  const auto found = std::ranges::find(checker.conditions, type, &Condition::type);
  return found == checker.conditions.end() ? Condition() : *found;
}

}  // namespace

bool QuestInitCondition::checkCondition() const {
  // A manual quest never starts through this check, even if its conditions hold.
  return init_type != InitType::Manual && condition_checker.check_condition();
}

const data_quest_element* QuestInitCondition::init_quest() const {
  if (init_type != InitType::Prev_Quest) return nullptr;
  return first_condition(condition_checker, ConditionType::Clear_Quest).target_quest;
}

const data_place_element* QuestInitCondition::init_place() const {
  if (init_type != InitType::Arrive_Place) return nullptr;
  return first_condition(condition_checker, ConditionType::Arrive_Place).target_place;
}

bool data_quest_element_task::player_in_target_dimension() const {
  return player::ins->dimension->is_in_target_dimension(task_active_dimension, task_active_dimension_difficulty);
}

std::string data_quest_element_task::Get_Language(int now) const {
  // A task without a target has no text to fill, so the bare count is shown.
  if (!so) return std::to_string(now);

  const std::string target = so->display_name();
  // The kind of target picks the text, and the order of the arguments must fit its placeholders. A
  // fish task at 3 of 10 passes 3, 10 and the fish's name; skins and places pass the name alone,
  // as their texts show no count.
  if (const auto* fish = so->as<data_fish_element>()) {
    return stringFormat::get_language(fmt::format("task_fish_{}", engine::enum_name(fish->type)), {now, num, target});
  }
  if (const auto* currency = so->as<data_currency_element>()) {
    return stringFormat::get_language("task_cur", {now, num, target, currency->quad()});
  }
  if (so->as<data_skin_element>()) return stringFormat::get_language("task_skin_set", {target});
  if (so->as<data_place_element>()) return stringFormat::get_language("task_place", {target});
  if (so->as<data_record_element>()) return stringFormat::get_language("task_record", {now, num, target});
  if (so->as<data_skill_element>()) return stringFormat::get_language("task_skill", {now, num, target});
  return std::to_string(now);
}

void read(const engine::Json& json, data_quest_element_task& task) {
  // A task given in the data needs one unit unless it says otherwise. A quest with no task at all
  // keeps the struct's 0.
  task.num = 1;
  entry_reader(json)
      .required("so", task.so)
      .optional("num", task.num)
      .optional("place", task.place)
      .optional("dimension", task.task_active_dimension)
      .optional("difficulty", task.task_active_dimension_difficulty)
      .finish();
}

void data_quest::Set_Dic(const entry_store& entries) {
  Set_Quest_Dic(entries);
  Set_Quest_Group_List(entries);
}

void data_quest::Set_Quest_Dic(const entry_store& entries) { quest_dic = data_dic(entries.all<data_quest_element>()); }

void data_quest::Set_Quest_Group_List(const entry_store& entries) {
  quest_group_list = entries.all_by_order<data_quest_group_element>();
  // The list arrives sorted by order, and the stable sort keeps that order within each type. A
  // plain sort could mix it up.
  std::ranges::stable_sort(quest_group_list, {}, &data_quest_group_element::type);
}

const data_quest_element* data_quest::Get_Quest_Element(std::string_view name, bool withprefix) const {
  // The flag says that the name already carries the prefix. Without it, "a" is looked up as
  // "quest_a".
  return withprefix ? quest_dic.find(name) : quest_dic.find(std::string(data_quest_element::PREFIX).append(name));
}

const data_quest_group_element* data_quest::Get_Quest_Group_Element(std::string_view name, bool withprefix) const {
  return find_named(quest_group_list, name, withprefix);
}

data_quest::Quests data_quest::Get_Current_Rank_Quest_List() const { return starting_now(InitType::Achieve_Rank); }
data_quest::Quests data_quest::Get_Place_Quest_List() const { return starting_now(InitType::Arrive_Place); }
data_quest::Quests data_quest::Get_Next_Quest_list() const { return starting_now(InitType::Prev_Quest); }

// A larger number is listed earlier by starting_now. The order differs from that of the enum's
// declaration, so the enum value can't stand in for it.
int data_quest::Quest_Enum_Order(Type type) {
  switch (type) {
    case Type::journal: return 0;
    case Type::main: return 1;
    case Type::sub: return 2;
    case Type::encount: return 3;
  }
  // Reached just for a value outside the enum, which then sorts behind the known types.
  return -1;
}

data_quest::Quests data_quest::starting_now(InitType init_type) const {
  Quests quests;
  std::ranges::copy_if(quest_dic, std::back_inserter(quests), [init_type](const data_quest_element* quest) {
    // The cheap comparison comes first, so conditions are evaluated only for quests with the
    // wanted kind of start.
    return quest->init_condition.init_type == init_type && quest->init_condition.checkCondition();
  });
  // Descending, so an encounter (3) comes before a main quest (1). Quests of the same type stay in
  // dictionary order.
  std::ranges::stable_sort(quests, std::greater(),
                           [](const data_quest_element* quest) { return Quest_Enum_Order(quest->info_type); });
  return quests;
}

data_quest_element::Status data_quest_element::currentStatus() const {
  const player_quest& progress = *player::ins->quest;
  // The order of the tests matters: a finished quest is Done whether or not it is still among
  // those in progress, and the reward question is asked only for a quest in progress.
  if (progress.Is_Completed_Quest(this)) return Status::Done;
  if (!progress.doing.contains(this)) return Status::Hidden;
  return progress.Get_Can_Reward(this) ? Status::Completed : Status::Doing;
}

const data_place_element* data_quest_element::target_now() const {
  const int* count = player::ins->quest->doing.find(this);
  if (!count) return nullptr;
  // With num 5, a count of 4 leads to the task's place and a count of 5 to the reward's. A quest
  // without a task has num 0, so a count of 0 already leads to the reward place. Either place may
  // be null.
  return *count < task.num ? task.place : reward_place;
}

bool data_quest_element::player_in_target_dimension() const {
  return player::ins->dimension->is_in_target_dimension(reward_dimension, reward_dimension_difficulty);
}

void data_quest_element::read_fields(entry_reader& fields) {
  // Only info_type is required. Without init_type the start stays Manual, so none of the lists of
  // startable quests will contain the quest.
  fields.optional("parent_group", parent_group)
      .optional("init_type", init_condition.init_type)
      .optional("conditions", init_condition.condition_checker)
      .required("info_type", info_type)
      .optional("info_npc", info_npc)
      .optional("task", task)
      .optional("tutorial_after_quest_done", tutorial_after_quest_done)
      .optional("reward_place", reward_place)
      .optional("reward_dimension", reward_dimension)
      .optional("reward_dimension_difficulty", reward_dimension_difficulty)
      .optional("reward", reward)
      .optional("reward_skin", reward_skin)
      .optional("reward_disabled", reward_disabled)
      .optional("reward_cutscene", reward_cutscene);
}

}  // namespace reeflark
