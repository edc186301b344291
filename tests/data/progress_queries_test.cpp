/*
 * Asks the design data questions whose answers depend on the player's state: level curves, upgrade
 * caps, bosses on offer, quest status and the unlock catalogue. Each test writes rank, counts or
 * finished quests straight into the player's objects and then calls the query, mostly without
 * advancing the game. The queries read that shared state through the global instances, so the
 * order of writes and checks within a test matters.
 */
#include <fmt/core.h>

#include "core/refresher.h"
#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_fish.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "data/data_rank_unlock_info_holder.h"
#include "data/data_setting.h"
#include "gameplay/game.h"
#include "gameplay/game_fish_tracker.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_currency.h"
#include "player/player_dimension.h"
#include "player/player_fish.h"
#include "player/player_quest.h"
#include "player/player_quest_group.h"
#include "support/game_test.h"

namespace reeflark {
namespace {

// What the design data answers about the player's progress.
class ProgressQueries : public GameTest {
 protected:
  // Starting in the constructor means the instances behind character() and setting() exist before
  // a test body begins.
  ProgressQueries() { start(); }

  static player_character& character() { return *player::ins->character; }
  static const data_setting& setting() { return *data::ins->setting; }
};

TEST_F(ProgressQueries, TheLevelCurveKeepsItsSinglePrecisionSteps) {
  // Columns are rank, lowest level, highest level and experience range. The range fits three
  // quarters of the distance between the levels, rounded half to even and at least 20: rank 24
  // gives 46 * 0.75 = 34.5, so 34, and rank 10 gives 5.25, so 20. Ranks 46 and 47 share the
  // highest level 4145, which is why the range shrinks from 482 to 155.
  const int curve[][4] = {{0, 0, 1, 20},      {1, 1, 2, 20},      {10, 24, 31, 20},      {20, 127, 155, 21},
                          {24, 224, 270, 34}, {30, 497, 595, 74}, {46, 3503, 4145, 482}, {47, 3938, 4145, 155}};
  for (const auto& [rank, lowest, highest, exp_range] : curve) {
    character().set_rank(rank);
    EXPECT_EQ(data_setting::Get_lvMin(rank), lowest) << rank;
    EXPECT_EQ(setting().max_lv(), highest) << rank;
    EXPECT_EQ(setting().exp_lvDiff_max(), exp_range) << rank;
  }
  EXPECT_EQ(data_setting::rod_gold_need(0), 80);
  // EXPECT_EQ on doubles is exact, so the expected values must use single precision in the same
  // places: 1.02F * 10 is a float product that is widened only afterwards.
  EXPECT_EQ(data_setting::Get_gold(1), static_cast<double>(1.02F * 10));
  EXPECT_EQ(data_setting::Get_fish_life_base(1), double{1.006F} * double{30 * 1.01F} * double{0.8F});

  // Lies above the highest level in the table, 4145; prices that grow with level must still not
  // overflow to infinity here.
  constexpr int kTopLevel = 4181;
  EXPECT_TRUE(std::isfinite(data_setting::rod_gold_need(kTopLevel)));
  for (const data_setting_turret& turret : setting().turret) EXPECT_TRUE(std::isfinite(turret.gold_need(kTopLevel)));
}

TEST_F(ProgressQueries, ExperienceFallsAwayBelowTheCharactersLevel) {
  // The catch is level 10. A character at or below that gets the full factor, ten levels above it
  // a quarter, and twenty or more nothing; INT_MAX checks that the level difference does not
  // overflow. The first pair fixes the element type, so the others can be plain braces.
  for (const auto& [character_lv, factor] : {std::pair(5, 1.0F), {10, 1}, {20, 0.25F}, {30, 0}, {INT_MAX, 0}}) {
    EXPECT_EQ(setting().Get_exp(10, character_lv), factor) << character_lv;
  }
}

TEST_F(ProgressQueries, PotionsGrowStrongerWithUseUpToDouble) {
  // The bonus grows evenly with use: 2500 of 5000 uses add half of the 30 mana, giving 45, and
  // beyond 5000 the result stays at 60.
  for (const auto& [used, mana] : {std::pair(0, 30), {2500, 45}, {5000, 60}, {90000, 60}}) {
    player::ins->currency->potion().num_used = used;
    EXPECT_EQ(setting().skill_potion_mana(), mana) << used;
  }
}

TEST_F(ProgressQueries, UpgradeCapsFollowRankAndPowerBuffsFollowLevel) {
  // The limits are deliberately out of rank order. At rank 4 the entry for rank 3 applies, giving
  // 20, and the next one is at rank 5, so neither the first nor the last entry in the list will
  // do.
  const auto upgrade = engine::read_as<UpgradeManager>(*engine::Json::parse(R"({
      "max_level_limits": [[0, 10], [5, 30], [3, 20]], "buff": {"op_type": "pow", "factor": 0.01, "initial_value": 2},
      "cost": {"currency_type": "cur_amber", "initial_cost": 1, "multiplier": 1}})"));
  character().info_base.set(4, 100, 1, 0);
  EXPECT_EQ(upgrade.lv_max_now(), 20);
  EXPECT_EQ(upgrade.next_rank_needed(), 5);
  // The expected value is 2 + 1.01^100, about 4.705, with the 100 passed to set() above as the
  // exponent. At level 0 the result is a neutral 1, without the initial value.
  EXPECT_NEAR(upgrade.buff_stat_formular.Calculate(1), 4.705, 0.001);
  EXPECT_EQ(upgrade.buff_stat_formular.Calculate(0), 1);

  character().set_rank(5);
  EXPECT_EQ(upgrade.lv_max_now(), 30);
  // No limit lies above rank 5, which is reported as -1.
  EXPECT_EQ(upgrade.next_rank_needed(), -1);

  player::ins->dimension->move_dimension(player_dimension::PARALLEL);
  // Although rank 5 was just set, the other dimension gets the limit of the rank 0 entry.
  EXPECT_EQ(upgrade.lv_max_now(), 10);
}

TEST_F(ProgressQueries, AFieldOffersItsHighestFurtherBossWithinReach) {
  const auto boss = [](int number) { return data::ins->fish->dic.at(fmt::format("fish_boss_{:03}", number)); };
  const data_quest_element* quest = data::ins->quest->quest_list().front();
  data_place_element_field field;
  // Boss 10 carries a flag that ties it to its own rank: it is offered at 10, but at 12 the choice
  // falls back to boss 5. Boss 15 also needs a finished quest, so at rank 15 boss 5 still stands
  // in.
  field.another_fish_list = {{boss(5), 5}, {boss(10), 10, true}, {boss(15), 15, false, quest}};

  const std::pair<int, const data_fish_element*> offers[] = {
      {4, nullptr}, {10, boss(10)}, {12, boss(5)}, {15, boss(5)}};
  for (const auto& [rank, offered] : offers) {
    character().set_rank(rank);
    EXPECT_EQ(field.another_avaliable_boss(), offered) << rank;
  }
  player::ins->quest->done.push_back(quest);
  // Relies on the loop having left the rank at 15, so that the finished quest is the only change.
  EXPECT_EQ(field.another_avaliable_boss(), boss(15));
}

TEST_F(ProgressQueries, AnInfiniteCatchPaysEachLevelThatItIsFirstToPass) {
  data_fish_infinite_element eel;
  for (const int level : {10, 20, 30, 40}) {
    // Each reward pays as many gems as its level, so the total reveals which levels were paid.
    eel.reward_list.push_back({nullptr, {{data::ins->currecny->gem(), static_cast<double>(level)}}, level});
  }
  // Level 10 was passed earlier and 30 is reached now, so 20 and 30 are paid, while 10 is not
  // repeated and 40 is still ahead.
  player::ins->fish->dic_base[&eel] = 10;
  game::ins->fish_infinite->lv_now = 30;
  eel.check_reward();
  // The player's table is keyed by the address of a local object, so the entry has to go before
  // eel does.
  player::ins->fish->dic_base.erase(&eel);
  EXPECT_EQ(player::ins->currency->gem().num, 20 + 30);
}

TEST_F(ProgressQueries, AQuestAndItsGroupGoFromHiddenToDone) {
  using Quest = data_quest_element::Status;
  using Group = data_quest_group_element::Status;
  const data_quest_element* quest = data::ins->quest->Get_Quest_Element("main_000", false);
  const data_quest_group_element* group = quest->parent_group;
  const auto status = [&] { return std::tuple(quest->currentStatus(), group->currentStatus(), quest->target_now()); };

  EXPECT_EQ(status(), std::tuple(Quest::Hidden, Group::Hidden, nullptr));
  player::ins->quest->doing[quest] = 0;
  EXPECT_EQ(status(), std::tuple(Quest::Doing, Group::Doing, quest->task.place));
  // Reaching the needed number completes the quest but not its group, and the target moves from
  // the task's place to the place of the reward.
  player::ins->quest->doing[quest] = quest->task.num;
  EXPECT_EQ(status(), std::tuple(Quest::Completed, Group::Doing, quest->reward_place));
  // The quest keeps its entry in doing, so this also shows that done takes precedence. The group
  // stays at Completed until it is in a done list of its own.
  player::ins->quest->done = group->child_quest_elements();
  EXPECT_EQ(quest->currentStatus(), Quest::Done);
  EXPECT_EQ(group->currentStatus(), Group::Completed);
  player::ins->quest_group->done.push_back(group);
  EXPECT_EQ(group->currentStatus(), Group::Done);
}

TEST_F(ProgressQueries, ARankStartsItsSideQuestsBeforeItsMainOnesAndNeverAManualOne) {
  character().set_rank(data_setting::MAX_RANK);
  const data_quest::Quests quests = data::ins->quest->Get_Current_Rank_Quest_List();
  ASSERT_FALSE(quests.empty());
  EXPECT_EQ(quests.front()->info_type, data_quest::Type::sub);
  EXPECT_EQ(quests.back()->info_type, data_quest::Type::main);
  EXPECT_THAT(quests, testing::Not(testing::Contains(find_entry("quest_main_000"))));
}

TEST_F(ProgressQueries, TheUnlockCatalogueListsEachThingOnceHoweverOftenTheSaveLoads) {
  // Raises the event again on top of start(), so a catalogue that added to its old content would
  // count things twice.
  Refresher::Initiate.raise();
  std::map<const data_element*, int> listed;
  for (const auto& [rank, unlocks] : data::ins->rank_unlock_info->rank_contents_pair) {
    EXPECT_TRUE(std::ranges::is_sorted(unlocks, {}, &RankUnlockObject::type)) << rank;
    // Counts across all ranks, so a thing listed under two different ranks shows up as well.
    for (const RankUnlockObject& unlock : unlocks) ++listed[unlock.obj];
  }
  const std::pair<const char*, int> expected[] = {{"place_harbor_000", 1}, {"skill_fish", 1},       {"cur_amber", 1},
                                                  {"place_field_001", 0},  {"place_legend_000", 0}, {"cur_gold", 0}};
  // An entry that was not listed is created here with a count of 0, which is what the last three
  // names expect.
  for (const auto& [name, times] : expected) EXPECT_EQ(listed[find_entry(name)], times) << name;
}

}  // namespace
}  // namespace reeflark
