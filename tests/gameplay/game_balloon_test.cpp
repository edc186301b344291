/*
 * Checks when the balloon comes, how it leaves and that popping it pays once. The tests let game
 * time pass and then look at the balloon's state, the gold and the record of popped balloons.
 */
#include "gameplay/game_balloon.h"

#include "data/data_relic.h"
#include "player/player_record.h"
#include "player/player_relic.h"
#include "support/fishing_test.h"

namespace reeflark {
namespace {

class Balloon : public FishingTest {
 protected:
  static game_balloon& balloon() { return *loop().balloon; }
  static bool flying() { return balloon().state_now() != game_balloon::State::disabled; }
  static int popped() { return me().record->Get_Dic("record_balloon")->num; }
};

TEST_F(Balloon, ComesFromRankOneWhileNotPausedAndPaysOnce) {
  EXPECT_FALSE(wait_until(flying, game_balloon::COOLTIME + 5));
  reach_rank(1);
  balloon().pause = true;
  EXPECT_FALSE(wait_until(flying, game_balloon::COOLTIME + 5));
  balloon().pause = false;
  // The cooldown is long over by now, so the balloon comes within a second of the end of the
  // pause.
  ASSERT_TRUE(wait_until(flying, 1));

  balloon().Reward();
  const double gold = wallet().gold().num;
  // A second Reward() for the same balloon must change neither the gold nor the record.
  balloon().Reward();
  EXPECT_GT(gold, 0);
  EXPECT_EQ(wallet().gold().num, gold);
  EXPECT_EQ(popped(), 1);
}

TEST_F(Balloon, LeavesUnpoppedEvenWhenEveryTargetIsWhereItAlreadyIs) {
  reach_rank(1);
  // With all four positions equal there is no distance to cover, so the flight has to end by time:
  // it still lasts at TIME_ROAM - 1 and is over at TIME_ROAM + 1.
  balloon().pos_roam_min = balloon().pos_roam_max = balloon().pos_end = balloon().pos_start;
  ASSERT_TRUE(wait_until(flying));
  wait(game_balloon::TIME_ROAM - 1);
  EXPECT_TRUE(flying());
  wait(2);
  EXPECT_FALSE(flying());
  EXPECT_EQ(popped(), 0);
}

TEST_F(Balloon, TheRelicPopsItAsSoonAsItHasGatheredEnough) {
  reach_rank(1);
  player_relic_element& relic = me().relic->Get_element("relic_003");
  relic.lv = relic.element->lv_max;
  // Waits for the slower of two things, the relic's 60 / stat seconds or the balloon's cooldown,
  // and one second more.
  wait(std::max(60 / relic.Get_stat_now(), game_balloon::COOLTIME) + 1);
  EXPECT_EQ(popped(), 1);
}

}  // namespace
}  // namespace reeflark
