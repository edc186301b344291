/*
 * Checks the ship's travel, portals between places and dimensions, the legend place and the farm.
 * Tests set the ship, wallet or clock directly and then let the app run by step, wait or
 * wait_until, since sailing and portals need frames to pass. Portal travel and the legend upgrade
 * also ask first, so agree() has to follow the call before anything is paid.
 */
#include "core/refresher.h"
#include "data/data.h"
#include "data/data_setting.h"
#include "engine/widgets/widget.h"
#include "player/player_farm.h"
#include "player/player_fish.h"
#include "player/player_place.h"
#include "player/player_test.h"
#include "player/player_time.h"
#include "player/portal_mana_calculator.h"
#include "ui/ui_loading.h"

namespace reeflark {
namespace {

class Voyage : public PlayerTest {
 protected:
  static player_ship& ship() { return *me().ship; }
  // A portal runs as a coroutine over many frames. The result is false if it is still running when
  // the wait is over.
  bool portal_ends() {
    return wait_until([] { return !ship().cor_portal.running(); }, 10);
  }
};

TEST_F(Voyage, TheShipArrivesOnceEvenWhenAStepLandsExactlyOnThePlace) {
  start();
  const data_place_element* cove = place("place_field_000");
  int arrivals = 0;
  const engine::Object listener;
  // Arriving raises Save, so counting that event counts arrivals.
  Refresher::Save.add(listener, [&] { ++arrivals; });

  for (const float steps : {1.0F, 2.5F}) {
    constexpr float kExactFrame = 0.25F;
    // Puts the ship a chosen number of frames away. At 1 frame the step ends exactly on the place;
    // at 2.5 the third step would pass it. A frame of 0.25 has an exact binary form, which keeps
    // rounding out of the first case.
    ship().set_position(cove->position - engine::Vec2(steps * kExactFrame * ship().speed(), 0));
    ship().set_place(cove);
    // Cleared after the setup, so that only events from the steps count. Five steps are more than
    // either case needs, and the spare ones would show a second arrival.
    arrivals = 0;
    for (int i = 0; i < 5; ++i) app->step(kExactFrame);
    EXPECT_EQ(arrivals, 1) << steps;
    EXPECT_EQ(ship().place_now(), cove);
  }
}

TEST_F(Voyage, ChoosingTheTargetAgainStopsTheShip) {
  start();
  ship().Set_Place(place("place_field_000"));
  wait(1);
  ship().Set_Place(place("place_field_000"));
  const engine::Vec2 adrift = ship().position();
  wait(1);
  EXPECT_EQ(ship().position(), adrift);
  // One second of sailing covers a distance equal to the speed; the second wait must add nothing.
  EXPECT_NEAR(glm::distance(adrift, balance().default_position), ship().speed(), 0.05);
}

TEST_F(Voyage, APortalDrinksPotionsForTheManaThatIsMissing) {
  start_at_rank(30);
  const data_place_element* target = place("place_field_015");
  const int cost = PortalManaCalculator::Get_Portal_needMana(target);
  wallet().mana().num = cost - 10;

  ship().Portal(target);
  agree();
  EXPECT_TRUE(toasts("alert_no_potion"));

  wallet().potion().num = 5;
  ship().Portal(target);
  agree();
  EXPECT_EQ(wallet().potion().num, 4);
  // The balance starts 10 short and one potion adds 30: cost - 10 + 30 - cost leaves 20. Only one
  // of the five potions is drunk.
  EXPECT_NEAR(wallet().mana().num, 20, 0.1);
  wait(2);
  EXPECT_EQ(ui::ins->loading->Panel_Fader->color.a, 1);
  ASSERT_TRUE(portal_ends());
  EXPECT_EQ(ship().place_now(), target);
  EXPECT_FALSE(ui::ins->loading->Panel_Fader->node().active());
}

TEST_F(Voyage, PortalsAreFreeBetweenHarborsAndNeverCostMoreThanAFullBar) {
  start();
  moor_at("place_harbor_000");
  EXPECT_EQ(PortalManaCalculator::Get_Portal_needMana(place("place_harbor_005")), 0);
  // However far the target, the cost stops at the mana maximum, so a full bar always pays for it.
  EXPECT_EQ(PortalManaCalculator::Get_Portal_needMana(engine::Vec2(1e9F)), data::ins->currecny->mana()->max);
}

TEST_F(Voyage, EachDimensionKeepsItsOwnShip) {
  start(fixture("saves/late.json"));
  // The save starts in the base dimension. The first portal leads to the parallel ship's place,
  // and the second returns to where the base ship was left.
  for (const char* arrival : {"place_field_012", "place_field_044"}) {
    me().dimension->enter_portal();
    ASSERT_TRUE(asks());
    agree();
    ASSERT_TRUE(portal_ends());
    EXPECT_EQ(ship().place_now(), place(arrival));
  }
}

TEST_F(Voyage, AShipThatASaveLeavesOffTheMapStartsAtTheStart) {
  // 1E+39 is beyond the range of a float, and nan fails every comparison, so a range check must
  // accept good values and not merely reject bad ones.
  const std::pair<const char*, const char*> positions[] = {
      {"-2147483648", "150"}, {"1E+7", "150"}, {"1E+39", "150"}, {"609", "-1E+7"}, {"nan", "150"}, {"0", "0"},
  };
  start();
  const engine::Vec2 start_position = data::ins->setting->default_position;
  for (const auto& [x, y] : positions) {
    engine::Json save = engine::Json::parse(fixture("saves/early.json")).value();
    save.edit("ship").edit("base").edit("position").set("x", x).set("y", y);
    ASSERT_TRUE(me().LoadCloud(save.save_text()));
    EXPECT_EQ(ship().position(), start_position) << x << ", " << y;
    EXPECT_EQ(ship().place(), place("place_field_003")) << x << ", " << y;
  }
  ASSERT_TRUE(me().LoadCloud(fixture("saves/early.json")));
  // The untouched save keeps its position, so the resets above come from the changed coordinates.
  EXPECT_EQ(ship().position(), engine::Vec2(609, 150));
}

TEST_F(Voyage, ALegendPlaceStaysOpenWhileTheTraceIsFull) {
  start();
  player_currency_element& trace = wallet().trace();
  trace.num = trace.element->max;
  EXPECT_EQ(me().place->place_legend(), nullptr) << "none is unlocked yet";

  me().character->set_rank(data_setting::MAX_RANK);
  // Even with the index at 99 the first legend place comes up, and asking again does not move on
  // to another.
  me().place->place_legend_next = 99;
  EXPECT_EQ(me().place->place_legend(), place("place_legend_000"));
  EXPECT_EQ(me().place->place_legend(), place("place_legend_000"));
  trace.num -= 1;
  EXPECT_EQ(me().place->place_legend(), nullptr);
}

TEST_F(Voyage, TheLegendUpgradeIsPaidOnceAndOnlyWhileItsPlaceLasts) {
  start_at_rank(data_setting::MAX_RANK);
  wallet().trace().num = wallet().trace().element->max;
  wallet().essence().num = 600;
  const auto ready_legend = [] {
    // The place must be at this level for the upgrade. place_legend() gives null unless the trace
    // is full, so the trace has to be refilled before this is called again.
    me().place->Get_dic(me().place->place_legend())->lv = player_place::LEGEND_ESSENCE_LV;
  };
  ready_legend();

  // The legend place closes while the dialog is open.
  me().place->Upgrade_Legend();
  wallet().trace().num -= 1;
  agree();
  EXPECT_FALSE(me().place->place_legend_upgrade);
  EXPECT_EQ(wallet().essence().num, 600);
  wallet().trace().num += 1;
  ready_legend();

  me().place->Upgrade_Legend();
  // Asks twice before either answer is given, so the second agreement meets an upgrade already
  // paid for and must cost nothing.
  me().place->Upgrade_Legend();
  agree();
  agree();
  EXPECT_TRUE(me().place->place_legend_upgrade);
  EXPECT_EQ(wallet().essence().num, 600 - player_place::LEGEND_ESSENCE_NUM);
}

TEST_F(Voyage, TheFarmPaysForTheTimeSinceItsLastHarvestUpToItsCap) {
  start();
  me().fish->set_bestRecord(0);
  // 179 seconds pay nothing but are not lost: one more makes 180 and pays 36. At that rate 5000
  // seconds would give 1000, which the cap cuts to 240.
  for (const auto& [seconds, gold] : {std::pair{179, 0}, {1, 36}, {5000, 240}}) {
    wallet().gold().Reset();
    // Dropping the fraction that frames have added makes the seconds land exactly on the limit.
    me().time->passed = std::floor(me().time->passed) + seconds;
    me().farm->Get_reward({}, false);
    EXPECT_NEAR(wallet().gold().num, gold * me().status.gold_mult(), 0.01) << seconds;
  }
}

TEST_F(Voyage, TheFarmsGoldOutgrowsSinglePrecisionWithoutFillingTheWallet) {
  start(fixture("saves/late.json"));
  me().fish->set_bestRecord(data_setting::Get_lvMax(data_setting::MAX_RANK));
  me().farm->Get_reward({}, false);
  // The amount is larger than a float can hold, so it must stay a double all the way to the
  // wallet.
  EXPECT_GT(me().status.boosted_gold(me().fish->bestRecord()), std::numeric_limits<float>::max());
  EXPECT_FALSE(wallet().gold().isFull());
}

}  // namespace

}  // namespace reeflark
