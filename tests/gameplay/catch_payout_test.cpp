/*
 * Plays catches through the fishing loop and checks what they leave behind in rank, field charge,
 * wallet, records and offered help. Tests first moor the ship or raise the rank, then use land(),
 * hook() or fight() to take a bite as far as they need.
 */
#include <cmath>

#include "core/addon_setting.h"
#include "gameplay/game_character.h"
#include "gameplay/game_fish_tracker.h"
#include "gameplay/game_helper.h"
#include "online/addon.h"
#include "player/player_fish.h"
#include "player/player_inven.h"
#include "player/player_record.h"
#include "support/fishing_test.h"

namespace reeflark {
namespace {

using CatchPayout = FishingTest;
using Kind = data_fish::Type;

TEST_F(CatchPayout, ARankBossRaisesTheRankOnceAndStartsItsFieldsCharge) {
  moor_at("place_field_000");
  land(Kind::boss);
  loop().fish->Finish_Fish(true);

  EXPECT_EQ(me().character->rank(), 1);
  EXPECT_FALSE(progress("place_field_000").charge_isReady());
  EXPECT_EQ(me().inven->item_list.size(), 1U);
  EXPECT_EQ(me().record->Get_Dic("record_fish_boss_success")->num, 1);
  EXPECT_DOUBLE_EQ(wallet().gold().num, data_setting::Get_gold(1) * me().status.gold_mult());
}

TEST_F(CatchPayout, ARampageMultipliesTheCatchAfterItAndLapsesAllAtOnce) {
  reach_rank(balance().rampage_need_rank);
  const int cap = me().status.rampage_maxLv();
  // The first catch pays the plain price and each one before it adds 5%, so the third pays 1.1
  // times as much. The last pass goes one beyond the cap to show that the bonus stops growing.
  // Gold is emptied each time so that it holds a single catch.
  for (int streak = 0; streak <= cap + 1; ++streak) {
    wallet().gold().num = 0;
    land(Kind::nor);
    const double plain =
        data_setting::Get_gold(data_setting::Get_lvMin(me().character->rank())) * me().status.gold_mult();
    EXPECT_NEAR(wallet().gold().num / plain, 1 + 0.05 * std::min(streak, cap), 1e-5);
  }

  loop().Set_State(state::idle);
  wait(game_character::RAMPAGE_TIME - 1);
  EXPECT_EQ(loop().character->rampage_lv(), cap);
  wait(2);
  EXPECT_EQ(loop().character->rampage_lv(), 0);
}

TEST_F(CatchPayout, ALegendPaysAmberByTheLevelThatTheDamageReached) {
  moor_at_the_legend();
  fight(Kind::legend);
  // Half a percent more than level 204 takes, which carries the legend to 205. The amber is then
  // 1.0007 to the power 205, times 21, or about 24.24.
  loop().Fight_Attack(data_setting::Get_fish_life_base(204) * loop().fish->time() * 1.005, false);
  ASSERT_TRUE(reaches(state::done));

  EXPECT_EQ(loop().fish_legend->lv_now, 205);
  EXPECT_NEAR(wallet().amber().num, std::pow(1.0007, 205) * 21, 1e-9);
  EXPECT_EQ(wallet().trace().num, 0);
  EXPECT_GT(loop().fish->time_legend_bonus, 0);

  moor_at_the_legend();
  fight(Kind::legend);
  // A second fight has to start from zero, with nothing carried over from the first.
  EXPECT_EQ(loop().fish_legend->life_target_rate_before, 0);
  EXPECT_EQ(loop().fish_legend->amber_num, 0);
}

TEST_F(CatchPayout, ALegendThatIsNotStruckKeepsItsTrail) {
  moor_at_the_legend();
  hook(Kind::legend);
  ASSERT_TRUE(reaches(state::done));
  EXPECT_TRUE(wallet().trace().isFull());
  EXPECT_EQ(wallet().amber().num, 0);
}

TEST_F(CatchPayout, FiveMissedBitesInARowOfferHelpWhileTipsAreOn) {
  // A failed ASSERT_TRUE in here leaves the lambda, not the test.
  const auto miss = [this](int bites) {
    for (int bite = 0; bite < bites; ++bite) {
      hook(Kind::nor);
      ASSERT_TRUE(reaches(state::done));
    }
  };
  addon::ins->setting->set_tip(2);
  miss(5);
  EXPECT_EQ(loop().helper->tutorial_now(), nullptr);

  addon::ins->setting->set_tip(1);
  miss(5);
  ASSERT_NE(loop().helper->tuto_autoFail, nullptr);
  EXPECT_EQ(loop().helper->tutorial_now(), loop().helper->tuto_autoFail);
  // Showing the help also clears the count of misses, so the next offer needs a new run of them.
  loop().helper->Show_Tutorial();
  EXPECT_EQ(loop().helper->stat_autoFail, 0);
}

}  // namespace
}  // namespace reeflark
