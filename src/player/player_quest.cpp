/*
 * Takes quests from their start to their reward. The running ones sit in doing with a task
 * counter, the finished ones in done, and a quest starts only when it is in neither and its
 * predecessor is completed. Add_Task moves the counters; Finish_Quest tests whether the reward may
 * be taken, shows an unseen reward cutscene and then pays through reward, which offers the quests
 * that follow. The list doing_place is derived from doing, so code that changes doing calls
 * Set_Doing_Place afterwards.
 */
#include "player/player_quest.h"

#include "core/refresher.h"
#include "cutscene/player_cutscene.h"
#include "data/data_quest.h"
#include "data/data_tutorial.h"
#include "devtools/godmod.h"
#include "engine/scene/world.h"
#include "player/entry_lists.h"
#include "player/player_quest_group.h"
#include "player/player_ship.h"
#include "player/player_skin.h"
#include "player/saved_names.h"
#include "player/shortcuts.h"
#include "ui/kit/builder.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"
#include "ui/windows/rewards/ui_win_rewards_quest.h"

namespace reeflark {
namespace {

using InitType = QuestInitCondition::QuestInitType;

bool counts_now(const data_quest_element_task& task, std::string_view code) {
  // The target must bear exactly this name, and the player must be in the task's dimension, so the
  // same deed done elsewhere does not count.
  return task.so && task.so->name == code && task.player_in_target_dimension();
}

}  // namespace

void player_quest::Add_Quest(Quest quest) {
  // Null, running and finished quests are dropped without a word, so a caller may offer the same
  // list again and again.
  if (!quest || doing.contains(quest) || Is_Completed_Quest(quest)) return;
  const Quest previous = quest->init_condition.init_quest();
  if (previous && !Is_Completed_Quest(previous)) return;

  doing.add(quest, 0);
  // A journal entry goes on to its reward at once. It has to be in doing by then, because reward
  // ignores a quest that is not running.
  if (quest->info_type == data_quest::Type::journal) Finish_Quest(quest, kit::point_of(ui::ins->popup->node()));
  ui::ins->popup->Add_Quest(quest, ui_popup::State::isNew);
  Set_Doing_Place();
}

void player_quest::Add_Quest_List(const std::vector<Quest>& quest_list) {
  for (const Quest quest : quest_list) Add_Quest(quest);
}

void player_quest::Add_Encount_Quest() {
  const auto is_encounter = [](const auto& entry) { return entry.first->info_type == data_quest::Type::encount; };
  // One encounter at a time: while one is running, no other is drawn.
  if (std::ranges::any_of(doing, is_encounter)) return;

  std::vector<Quest> candidates;
  for (const Quest quest : data::ins->quest->quest_list()) {
    const QuestInitCondition& start = quest->init_condition;
    if (start.init_type == InitType::Random_Encount && start.checkCondition()) candidates.push_back(quest);
  }
  // The upper bound is excluded, so the index fits the list; the test for an empty list keeps the
  // draw from having nothing to choose.
  if (!candidates.empty()) Add_Quest(candidates[engine::world().random.range(0, static_cast<int>(candidates.size()))]);
}

void player_quest::Add_Task(std::string_view code, int num) {
  for (auto& [quest, count] : doing) {
    // The counter stays between 0 and the task's number: at 8 of 10, adding 5 gives 10. The
    // saturating addition keeps a huge amount from wrapping to a negative count before the clamp
    // sees it.
    if (counts_now(quest->task, code)) count = std::clamp(engine::saturating_add(count, num), 0, quest->task.num);
  }
  Set_Doing_Place();
}

void player_quest::Finish_Quest(Quest quest, EffectPos effect_pos) {
  // Journal entries skip this test; other quests need a finished task, a reward that is not
  // disabled and the player at the reward place.
  if (quest->info_type != data_quest::Type::journal && !Get_Can_Reward(quest)) return;

  player_cutscene& cutscenes = *player::ins->cutscene;
  if (quest->reward_cutscene && !cutscenes.has_seen(quest->reward_cutscene)) {
    // Quest and position are captured by value, since the callback may run after this call has
    // returned.
    cutscenes.Show(quest->reward_cutscene, [this, quest, effect_pos] { reward(quest, effect_pos); });
  } else {
    reward(quest, effect_pos);
  }
}

void player_quest::reward(Quest quest, EffectPos effect_pos) {
  // A journal entry may be finished again, and another save may be loaded during the cutscene.
  if (!doing.contains(quest)) return;

  wallet().Adds(quest->reward, effect_pos, false);
  player::ins->skin->Adds(quest->reward_skin, kWorldOrigin, true);
  doing.erase(quest);
  // Encounters are forgotten, so that they can come again.
  if (quest->info_type != data_quest::Type::encount) done.push_back(quest);

  // The finished quest must be in done by now, because Add_Quest refuses a quest whose predecessor
  // is not completed.
  Add_Quest_List(data::ins->quest->Get_Next_Quest_list());
  Set_Doing_Place();
  player::ins->quest_group->Refresh_Quest_List();
  if (ui_win_rewards_quest::ins) ui_win_rewards_quest::ins->Refresh_Target_UI(quest);
  if (quest->tutorial_after_quest_done) ui::ins->popup->Add_tutorial(quest->tutorial_after_quest_done->name);
  Refresher::UI.raise();
  Refresher::Skin.raise();
}

void player_quest::Set_Doing_Place() {
  doing_place.clear();
  for (const auto& [quest, count] : doing) {
    const data_place_element* target = quest->target_now();
    if (target && quest->player_in_target_dimension()) doing_place.push_back(target);
  }
}

bool player_quest::Is_Completed_Quest(Quest quest) const { return done.contains(quest); }

int player_quest::Get_task_num(Quest quest) const {
  const data_quest_element_task& task = quest->task;
  if (Is_Completed_Quest(quest)) return task.num;
  if (!doing.contains(quest) || !task.so) return 0;
  // A skin task ignores the counter: it is all or nothing, by whether that skin is selected right
  // now, so it can fall back to 0 when the player changes it.
  if (const auto* skin = task.so->as<data_skin_element>()) {
    return player::ins->skin->selected(skin->type) == skin ? task.num : 0;
  }
  return *doing.find(quest);
}

float player_quest::Get_task_Finish_rate(Quest quest) const {
  // A quest that is not running gives 0, even a completed one, whereas a running quest without a
  // target gives 1. Otherwise 3 of 4 gives 0.75.
  if (!doing.contains(quest)) return 0;
  if (!quest->task.so) return 1;
  return engine::clamp01(static_cast<float>(Get_task_num(quest)) / static_cast<float>(quest->task.num));
}

bool player_quest::Get_task_Finished(Quest quest) const {
  if (Is_Completed_Quest(quest)) return true;
  return doing.contains(quest) && (!quest->task.so || Get_task_num(quest) >= quest->task.num);
}

bool player_quest::Get_Can_Reward(Quest quest) const {
  // The completed test is needed because Get_task_Finished is also true for completed quests,
  // whose reward has already been taken.
  return !Is_Completed_Quest(quest) && Get_task_Finished(quest) && !quest->reward_disabled &&
         Player_At_Quest_Reward_Place(quest);
}

bool player_quest::Player_At_Quest_Reward_Place(Quest quest) const {
  if (Is_Completed_Quest(quest) || !quest->reward_place) return true;
  return player::ins->ship->isPlace(quest->reward_place) && quest->player_in_target_dimension();
}

bool player_quest::Has_Task(std::string_view code, bool& allDone) const {
  return Has_Tasks({std::string(code)}, allDone);
}

bool player_quest::Has_Tasks(const std::vector<std::string>& codes, bool& allDone) const {
  bool found = false;
  // Stays true when nothing matches, so the caller must look at the returned value first. Two
  // matching quests with one finished return true and set allDone to false.
  allDone = true;
  for (const auto& [quest, count] : doing) {
    if (!quest->task.so || !contains(codes, quest->task.so->name) || !quest->task.player_in_target_dimension())
      continue;
    found = true;
    allDone = allDone && Get_task_Finished(quest);
  }
  return found;
}

void player_quest::Godmod_TaskDone(Quest quest) {
  if (!godmod::isGodmod() || !doing.contains(quest)) return;
  // Only the counter is filled; a skin task still depends on the selected skin.
  doing[quest] = quest->task.num;
  Set_Doing_Place();
  Refresher::UI.raise();
}

void player_quest::Godmod_QuestAll() {
  if (!godmod::isGodmod()) return;
  doing.clear();
  done = data::ins->quest->quest_list();
  Set_Doing_Place();
}

void player_quest::Load(const engine::Json& save) {
  const data_quest& table = *data::ins->quest;
  doing.clear();
  for (const auto& [name, count] : save["quest"]["doing"].members()) {
    if (const Quest quest = table.Get_Quest_Element(name, false)) doing.add(quest, count.as_int());
  }
  done = entries_named(save["quest"]["done"], table, &data_quest::Get_Quest_Element);
  Set_Doing_Place();
}

void player_quest::Save(engine::Json& save) {
  engine::Json& section = new_section(save, "quest");
  // Saved without the prefix, which is the form that Load looks up.
  for (const auto& [quest, count] : doing) section.edit("doing").set(quest->name_withoutPrefix(), count);
  section.set("done", short_names(done.items()));
}

}  // namespace reeflark
