/*
 * Plays the fishing loop through its states, from the charge and the shot to the fight and its
 * end, and checks what taps, masteries, turrets, travel and loads do to it. Helpers of the shared
 * fixture such as land(), hook() and fight() bring the loop to the wanted point, and reaches()
 * waits for a state. In the fights with the legend life_left() rises from 0 by the damage dealt,
 * so hits and turrets are measured by its growth.
 */
#include "data/data_currency.h"
#include "gameplay/game_character.h"
#include "gameplay/game_turret.h"
#include "player/player_fish.h"
#include "player/player_record.h"
#include "player/player_turret.h"
#include "support/fishing_test.h"

namespace reeflark {
namespace {

using FishingLoop = FishingTest;
using Kind = data_fish::Type;

TEST_F(FishingLoop, CastsAgainWithTheSameChargeUnlessTheShipHasComeToAHarbor) {
  loop().PointerDown();
  wait(1);
  loop().PointerUp();
  const float charge = loop().charge_now();
  // One second of holding gives about half a charge; the tolerance covers the length of a frame.
  EXPECT_NEAR(charge, 0.5F, 0.03F);

  land(Kind::nor);
  ASSERT_TRUE(reaches(state::wait));
  // The second cast came without a touch and must carry exactly the charge of the first.
  EXPECT_EQ(loop().charge_now(), charge);

  land(Kind::nor);
  moor_at("place_harbor_000");
  EXPECT_TRUE(reaches(state::idle));
  loop().PointerDown();
  EXPECT_EQ(loop().state_now(), state::idle);
}

TEST_F(FishingLoop, CountsSevenTapsASecondAndBuildsUpToACritical) {
  moor_at_the_legend();
  me().character->info_base.rank = data_setting::MAX_RANK;
  // At a rate of 0.21 or a little more, five taps add up to at least 1.05, and the sixth tap is
  // expected to be the critical one.
  player_place_element& monument = progress("place_monument_critrate");
  while (me().status.crit_rate() < 0.21F) ++monument.lv;
  fight(Kind::legend);

  // A plain tap is worth a fifth of dps_total(), and each hit is noted as a multiple of that.
  const double plain = me().character->dps_total() / 5;
  std::vector<double> hits;
  for (int tap = 0; tap < 8; ++tap) {
    const double before = loop().life_left();
    loop().PointerDown();
    hits.push_back((loop().life_left() - before) / plain);
  }
  // No frame runs between the taps, so all eight fall into the same second: the sixth is critical
  // and the eighth, one too many, deals nothing.
  EXPECT_THAT(hits, testing::Pointwise(testing::DoubleNear(1e-5),
                                       {1., 1., 1., 1., 1., double{me().status.crit_mult()}, 1., 0.}));

  wait(1.1F);
  EXPECT_EQ(loop().tps(), 0);
}

TEST_F(FishingLoop, AChangeOfStateInsideAnotherLeavesOnlyTheLaterRoutineRunning) {
  learn("chargepin", 2);
  loop().Set_State(state::waitToIdle);
  loop().Force_Shot();
  ASSERT_TRUE(reaches(state::shot));

  // Were the cast still running, it would carry the loop on to the wait.
  loop().Set_State(state::sleep);
  wait(5);
  EXPECT_EQ(loop().state_now(), state::sleep);
}

TEST_F(FishingLoop, CastsByItselfOnlyWithTheSecondLevelOfThePin) {
  for (const auto& [level, expected] : {std::pair{1, state::idle}, {2, state::shot}}) {
    learn("chargepin", level);
    loop().Force_Shot();
    frames(2);
    EXPECT_EQ(loop().state_now(), expected) << level;
  }
}

TEST_F(FishingLoop, AnUnansweredBiteIsSettledByTheBookOrFoughtByTheAutofight) {
  struct Case {
    int mastery;
    int record;
    bool autofight;
    state next;
    bool landed;
  };
  // An angler who has landed fish by hand, so that no bite waits for the cards that the catches bring.
  me().record->Add_num("record_fish_success", 1);
  // Level 0 loses the fish even with a record of 9, and level 1 lands it with that record but not
  // with 0. At level 6 with the autofight a record of 9 still settles the bite at once, and a
  // record of 0 leads to a fight.
  for (const Case& bite : {Case{0, 9, false, state::done, false}, Case{1, 0, false, state::done, false},
                           Case{1, 9, false, state::done, true}, Case{6, 9, true, state::done, true},
                           Case{6, 0, true, state::fight, false}}) {
    SCOPED_TRACE(testing::Message() << bite.mastery << " " << bite.record << " " << bite.autofight);
    learn("auto", bite.mastery);
    loop().character->autofight = bite.autofight;
    // Giving every fish the same record makes the outcome independent of which one bites.
    for (const data_fish_element* fish : data::ins->fish->list) me().fish->dic_base[fish] = bite.record;

    hook(Kind::nor);
    // The states are ordered, so anything beyond initiate means that the bite has been decided one
    // way or the other.
    ASSERT_TRUE(wait_until([] { return loop().state_now() > state::initiate; }));
    EXPECT_EQ(loop().state_now(), bite.next);
    if (bite.next == state::done) EXPECT_EQ(loop().success(), bite.landed);
  }
}

TEST_F(FishingLoop, ABossEscapesWhenTheShipLeavesItsField) {
  moor_at("place_field_000");
  fight(Kind::boss);
  me().ship->Set_Place(place("place_field_001"));
  frames(2);
  EXPECT_EQ(loop().state_now(), state::fightDone);
  EXPECT_FALSE(loop().success());
}

TEST_F(FishingLoop, ALoadInMidFightPaysNothing) {
  fight(Kind::nor);
  loop().Fight_Attack(loop().life_left(), false);
  ASSERT_TRUE(reaches(state::fightDone));
  // The fight is won, but the load comes right after it. Five more seconds give a late reward time
  // to show up, and the gold must still be the initial amount.
  me().Load();
  wait(5);
  EXPECT_EQ(loop().state_now(), state::sleep);
  EXPECT_EQ(wallet().gold().num, wallet().gold().element->init);
}

TEST_F(FishingLoop, UnlockedTurretsDealTheirDamageOnceATerm) {
  moor_at_the_legend();
  fight(Kind::legend);
  double dealt = 0;
  int idle_turrets = 0;
  const engine::Object listener;
  for (game_turret* turret : loop().turret) {
    turret->action_attack.add(listener, [&, turret] { dealt += me().turret[turret->no]->damage(); });
    // At least one turret has to be locked, or the test would say nothing about the locked ones.
    idle_turrets += !me().turret[turret->no]->canUse();
  }
  ASSERT_GT(idle_turrets, 0);

  // After half a term nothing has hit yet; after 0.5 + 0.8 = 1.3 terms the first attacks have.
  wait(balance().turret[0].attack_term * 0.5F);
  EXPECT_EQ(loop().life_left(), 0);
  wait(balance().turret[0].attack_term * 0.8F);
  EXPECT_GT(dealt, 0);
  // Comparing the ratio keeps the tolerance independent of how large the damage is.
  EXPECT_NEAR(loop().life_left() / dealt, 1, 1e-9);
}

}  // namespace
}  // namespace reeflark
