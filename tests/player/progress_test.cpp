/*
 * Checks how a player advances: levels and experience, the pet, quests and quest groups, the catch
 * book, hidden spots and the parallel dimension. Tests start a game through the shared fixture,
 * change the player's parts directly through me(), and then check the state that the game's own
 * methods leave behind. Writing straight into fields such as done or doing skips the play that
 * would fill them, so some tests must call a refresh before the game notices. Many expected values
 * are read from the design data, while literals such as 0.2795 depend on the present tables.
 */
#include <fmt/core.h>

#include "data/data_fish.h"
#include "data/data_hidden.h"
#include "data/data_quest.h"
#include "data/data_quest_group_element.h"
#include "player/experience.h"
#include "player/player_fish.h"
#include "player/player_hidden.h"
#include "player/player_mail.h"
#include "player/player_mastery.h"
#include "player/player_pet.h"
#include "player/player_quest.h"
#include "player/player_quest_group.h"
#include "player/player_test.h"
#include "player/player_turret.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

using Progress = PlayerTest;

TEST_F(Progress, ALevelCostsTheNeedOfTheLevelReached) {
  start_at_rank(10);
  player_character& character = *me().character;
  // exp_need() is the need of the level the character has, and the step up costs the larger need
  // of the next level, so this amount is not enough to leave level 1.
  character.Add_Exp(character.exp_need());
  EXPECT_EQ(character.lv(), 1);

  // Clears what the first gain left, so that exactly 10 is spent below. One gain may pay for
  // several levels, and the remainder stays as experience.
  character.set_exp(0);
  character.Add_Exp(10);
  EXPECT_EQ(character.lv(), 3);
  EXPECT_NEAR(character.exp(), 0.2795, 0.0001);
}

TEST_F(Progress, ExperienceDwindlesPastTheRanksTopLevelAndStopsAtTheCap) {
  start_at_rank(10);
  // The share falls by 0.2 for each level above max_lv(): 1 over gives 0.8, 4 over gives 0.2. From
  // 5 over it is held at 0, since 90 over would otherwise turn negative and take experience away.
  for (const auto& [over, share] : {std::pair{0, 1.0F}, {1, 0.8F}, {4, 0.2F}, {5, 0.0F}, {90, 0.0F}}) {
    me().character->set_lv(balance().max_lv() + over);
    EXPECT_FLOAT_EQ(me().status.exp_overLv_penalty(), share) << over;
  }
  me().character->set_lv(1);
  me().character->Add_Exp(1e9F);
  EXPECT_EQ(me().character->lv(), level_cap());
  // Experience beyond the cap is discarded and not stored up.
  EXPECT_EQ(me().character->exp(), 0);
}

TEST_F(Progress, AStoredLevelBelowTheFirstReadsAsTheFirstAndGainsOneLevelAtATime) {
  start();
  // The last value is the lowest a 32-bit int can hold, so arithmetic such as subtracting 1 from
  // it before it is raised to 1 would overflow.
  for (const char* stored : {"0", "-100000", "-2147483648"}) {
    ASSERT_TRUE(me().LoadCloud(fmt::format(R"({{"version":"{}", "character":{{"base":{{"rank":"10", "lv":"{}"}}}},
                                               "pet":{{"base":{{"lv":"{}"}}}}}})",
                                           launch.build.Version, stored, stored)));
    EXPECT_EQ(me().character->lv(), 1) << stored;
    EXPECT_EQ(me().pet->lv(), 1) << stored;
    // One and a half times the need of level 1 covers the step to level 2 but not another one.
    me().character->Add_Exp(exp_need_at(1) * 1.5F);
    EXPECT_EQ(me().character->lv(), 2) << stored;
  }
}

TEST_F(Progress, ThePetLearnsOnlyAfterItsQuestAndBelowTheCap) {
  start();
  me().pet->Add_Exp(1000);
  EXPECT_EQ(me().pet->lv(), 1);

  // Experience reaches the pet only once this quest is in done; the gain above was lost, not saved
  // for later.
  me().quest->done.push_back(balance().pet_need_quest);
  me().pet->Add_Exp(1000);
  me().pet->Add_Exp(1000);
  EXPECT_EQ(me().pet->lv(), level_cap());

  // A pet stored above the cap keeps its level and learns nothing.
  me().pet->set_lv(level_cap() + 3);
  me().pet->set_exp(0.5F);
  me().pet->Add_Exp(1000);
  EXPECT_EQ(me().pet->lv(), level_cap() + 3);
  EXPECT_EQ(me().pet->exp(), 0.5F);
}

TEST_F(Progress, AJournalEntryFinishesItselfAndPaysOnce) {
  start();
  const auto* page = entry<data_quest_element>("quest_journal_000");
  // The page may depend on an earlier quest, which has to count as done before the page can be
  // added.
  if (const auto* previous = page->init_condition.init_quest()) me().quest->done.push_back(previous);
  me().quest->Add_Quest(page);
  // Add_Quest has already finished the page by itself, so this call meets a finished quest and
  // must not list it a second time.
  me().quest->Finish_Quest(page, {});
  EXPECT_EQ(std::ranges::count(me().quest->done, page), 1);
}

TEST_F(Progress, AQuestIsHandedInAtItsPlaceAndStartsTheNext) {
  start_at_rank(38);
  const auto* visit = entry<data_quest_element>("quest_sub_portal_000");
  me().quest->Add_Quest(visit);
  EXPECT_THAT(me().quest->doing_place, testing::Contains(visit->reward_place));
  // The ship is not at the reward place yet, so the quest stays open and its reward is not given.
  me().quest->Finish_Quest(visit, {});
  EXPECT_FALSE(me().dimension->portal_unlocked());

  moor_at(visit->reward_place->name);
  me().quest->Finish_Quest(visit, {});
  EXPECT_TRUE(me().dimension->portal_unlocked());
  EXPECT_EQ(wallet().get_currency(visit->reward[0].currency).num, visit->reward[0].num);

  const auto* next = entry<data_quest_element>("quest_sub_portal_001");
  me().quest->Add_Task(next->task.so->name, 1);
  // 0 means that the next quest was started but has no progress; had it not been started, value_or
  // would give -1.
  EXPECT_EQ(me().quest->doing.value_or(next, -1), 0) << "its task counts only in the parallel dimension";
}

TEST_F(Progress, EncountersComeOneAtATimeAndMayComeAgain) {
  start_at_rank(30);
  me().quest->Add_Encount_Quest();
  me().quest->Add_Encount_Quest();
  // The second call adds nothing while an encounter is open. The assertion also guards the front()
  // below against an empty list.
  ASSERT_EQ(me().quest->doing.size(), 1);

  const data_quest_element* errand = me().quest->doing.keys().front();
  // Fills the task counter directly, so any errand that comes up can be handed in. Some may have
  // no reward place, and then the ship can stay where it is.
  me().quest->doing[errand] = errand->task.num;
  if (errand->reward_place) moor_at(errand->reward_place->name);
  me().quest->Finish_Quest(errand, {});
  // Hidden, and not finished, is what lets the same errand come up again.
  EXPECT_EQ(errand->currentStatus(), data_quest_element::Status::Hidden);
}

TEST_F(Progress, AFinishedGroupPaysOnceAndRaisesExperienceAndGold) {
  start();
  const data_quest_group_element* group = data::ins->quest->quest_group_list.front();
  me().quest->done = group->child_quest_elements();
  // Setting done directly tells the groups nothing; this call makes them look at it again.
  me().quest_group->Refresh_Quest_List();
  ASSERT_TRUE(me().quest_group->Has_completedGroup());
  const float before = me().status.gold_mult();

  me().quest_group->Finish_Quest_Group(group, {});
  me().quest_group->Finish_Quest_Group(group, {});
  EXPECT_EQ(wallet().get_currency(group->quest_group_reward.currency).num, group->quest_group_reward.num);
  // The reward multiplies what was there: with a reward_status_mult of 0.1, a multiplier of 2
  // would become 2.2. Paying twice would apply the factor twice.
  EXPECT_FLOAT_EQ(me().status.gold_mult(), before * (1 + group->reward_status_mult));
}

// The mail is shown as it stands, so it holds the words and not the key of the text.
TEST_F(Progress, AGroupRewardThatDoesNotFitComesByMailInThePlayersWords) {
  start();
  const data_quest_group_element* group = data::ins->quest->quest_group_list.front();
  me().quest->done = group->child_quest_elements();
  me().quest_group->Refresh_Quest_List();
  player_currency_element& purse = wallet().get_currency(group->quest_group_reward.currency);
  // With the purse at its maximum nothing fits, so the mail must carry the whole reward.
  purse.num = purse.element->max;

  me().quest_group->Finish_Quest_Group(group, {});
  ASSERT_FALSE(me().mail->list.empty());
  EXPECT_EQ(me().mail->list.back()->reward.num, group->quest_group_reward.num);
  EXPECT_EQ(me().mail->list.back()->text, "The rest is waiting in your mailbox.");
}

TEST_F(Progress, TheBookKeepsTheBestLevelAndAllowsAutomaticCatchesUpToIt) {
  start();
  const auto* rare = entry<data_fish_element>("fish_rare_000");
  me().fish->Add_fish(rare, 12, true);
  me().fish->Add_fish(rare, 10, true);
  // Only the first catch opens a popup, because level 10 does not beat the record of 12.
  EXPECT_EQ(ui::ins->popup->list.size(), 1);
  EXPECT_EQ(me().fish->bestRecord(), 12);

  // Mastery 3 is too low even at the recorded level. Mastery 4 allows level 12, the record itself,
  // but not 13.
  for (const auto& [mastery, lv, automatic] : {std::tuple{3, 12, false}, {4, 12, true}, {4, 13, false}}) {
    me().mastery->dic["mastery_auto"] = mastery;
    EXPECT_EQ(me().fish->Auto_Success(rare, lv), automatic) << mastery << ' ' << lv;
  }
}

TEST_F(Progress, AFishedOutHiddenSpotIsReplaced) {
  start_at_rank(9);
  me().hidden->Set_elements();
  const data_hidden_group* group = data::ins->hidden->groups.front();
  const auto placed = [&] { return std::ranges::count(me().hidden->elements, group, &data_hidden_element::group); };
  // The group places a share of the spots usable at rank 9, rounded down: a share of 0.5 with 7
  // usable spots would place 3.
  const int target = static_cast<int>(group->num_mult_inGroup * static_cast<float>(group->elements_canUse(9).size()));
  ASSERT_GT(target, 0);
  EXPECT_EQ(placed(), target);

  me().hidden->Use_element(me().hidden->elements.front());
  EXPECT_EQ(placed(), target);
  // A set drops duplicates, so equal sizes prove that the replacement is not a spot already
  // placed.
  EXPECT_EQ(std::set(me().hidden->elements.begin(), me().hidden->elements.end()).size(), me().hidden->elements.size());
}

TEST_F(Progress, ClearingTheParallelDimensionClosesItAndTheNextRunStartsFromScratch) {
  start(fixture("saves/late.json"));
  player_dimension& dimension = *me().dimension;
  dimension.move_dimension(player_dimension::PARALLEL);
  // One rank short, so that Add_Rank takes the step that clears the dimension.
  me().character->set_rank(player_dimension::CLEAR_RANK - 1);
  me().character->Add_Rank();
  EXPECT_FALSE(dimension.dimension_door_active);
  EXPECT_EQ(dimension.get_dimension_cleared_count(3), 1);

  dimension.open_portal();
  // Difficulty 3 was cleared, so the portal opens on 4. The run's level, turret, gold, ship and
  // catches start over, while the base dimension keeps its rank of 44.
  EXPECT_EQ(dimension.current_dimension_difficulty, 4);
  EXPECT_EQ(me().character->lv(), 1);
  EXPECT_EQ(me().turret[0]->lv(), 1);
  EXPECT_EQ(wallet().gold().num, 0);
  EXPECT_TRUE(me().ship->isStartPos());
  EXPECT_EQ(me().fish->get_fish_bestrecord("fish_boss_000"), 0);
  EXPECT_TRUE(me().fish->dic().empty());
  EXPECT_EQ(base_rank(), 44);
  // The exponent is three times the argument, which gives about 15.95 for 1000.
  EXPECT_NEAR(dimension.get_fish_hp_mult(1000), 8 * std::pow(1.00023, 3000), 0.01);
}

TEST_F(Progress, ConditionsReadTheRankOfTheDimensionThatTheyName) {
  start(fixture("saves/late.json"));
  me().dimension->move_dimension(player_dimension::PARALLEL);
  using enum DimensionalConditionChecker::Condition_Type;
  // The base rank of 44 passes Rank_Base_Over with 44, so "over" includes equality. Reach_Rank
  // fails for 11 although the rank is already 12, so it holds only at exactly the rank named.
  const std::pair<DimensionalConditionChecker::Condition, bool> cases[] = {
      {{.type = Rank_Over, .target_rank = 12}, true},
      {{.type = Rank_Over, .target_rank = 13}, false},
      {{.type = Rank_Base_Over, .target_rank = 44}, true},
      {{.type = Reach_Rank, .target_rank = 11}, false},
      {{.type = Reach_Rank_Base, .target_rank = 44}, true},
      {{.type = Base_Dimension, .deceived_by_fake_base = true}, false},
      {{.type = Parallel_Difficulty_Is_Not, .target_difficulty = 3}, false},
      {{.type = Arrive_Place, .target_place = place("place_field_012")}, true},
      {{.type = Highest_Cleared_Dimension, .target_difficulty = 3}, false},
  };
  for (const auto& [condition, holds] : cases) {
    EXPECT_EQ(condition.check_condition(), holds) << engine::enum_name(condition.type);
  }
  // A checker that is told to check conditions but has none does not hold, unlike the usual rule
  // that an empty list passes.
  EXPECT_FALSE(
      DimensionalConditionChecker{DimensionalConditionChecker::Check_Mode::Check_Conditions}.check_condition());
}

}  // namespace

}  // namespace reeflark
