/*
 * Tests the bag, its trades at harbors and special places, and the relics, on the running game.
 * The same Sell() call does different things depending on where the ship is moored: a harbor pays,
 * place_special_002 exchanges and place_special_000 feeds a recipe. Tests therefore moor the ship
 * before they sell, then read the wallet, the bag and the toasts.
 */
#include "data/data_craft.h"
#include "data/data_item.h"
#include "data/data_relic.h"
#include "player/player_craft.h"
#include "player/player_inven.h"
#include "player/player_mastery.h"
#include "player/player_place.h"
#include "player/player_relic.h"
#include "player/player_test.h"

namespace reeflark {
namespace {

class Bag : public PlayerTest {
 protected:
  static player_inven& bag() { return *me().inven; }
  static const data_item_element* rope() { return entry<data_item_element>("item_rope"); }
  static const data_item_element* pearl() { return entry<data_item_element>("item_pearl"); }

  // Adds one unit at a time and ignores refusals, so a test may ask for more than fits.
  static void fill(const data_item_element* item, int units) {
    for (int i = 0; i < units; ++i) bag().Add(item);
  }
};

TEST_F(Bag, AFullBagTakesOnlyWhatJoinsAStack) {
  start();
  me().mastery->dic["mastery_inven_stack"] = 2;
  fill(rope(), 4);
  fill(pearl(), 9);
  // Stacks hold three here, so four ropes take two slots. Pearls take a slot each and fill the
  // rest.
  EXPECT_EQ(bag().Get_num(pearl()), player_inven::SIZE_BASE - 2);
  EXPECT_TRUE(toasts("alert_max_item"));
  fill(rope(), 9);
  // The full bag still accepts two ropes, which complete the second stack: 3 + 3.
  EXPECT_EQ(bag().Get_num(rope()), 6);
}

TEST_F(Bag, OnlyAHarborBuysAndNeverWhatIsLocked) {
  start();
  fill(rope(), 1);
  fill(pearl(), 2);
  EXPECT_FALSE(bag().Sell_All({}, false));
  // Counts the pearls alone. The rope is locked, so it is left out of the sum and is still in the
  // bag at the end.
  const CurNumPair worth{pearl()->reward[0].currency, 2 * pearl()->reward[0].num};
  EXPECT_TRUE(toasts("alert_need_harbor_sum", {worth.toStringFormat(true)}));

  moor_at("place_harbor_000");
  EXPECT_TRUE(bag().Sell_All({}, false));
  bag().Sell(bag().Get_Last(rope()), {}, false);
  EXPECT_TRUE(toasts("alert_inven_islocked"));
  EXPECT_EQ(wallet().get_currency(worth.currency).num, worth.num);
  EXPECT_EQ(bag().item_list_itemOnly(), std::vector{rope()});
}

TEST_F(Bag, TheExchangeChecksAgainWhenItsDialogIsAnswered) {
  start_at_rank(9);
  moor_at("place_special_002");
  fill(pearl(), 3);
  const double offer = std::nearbyint(pearl()->Get_Reward_NumSum() * balance().place_special_002_rate());
  // A copy, because the trades below change the list itself.
  const auto slots = bag().item_list;
  for (const player_inven::Slot& slot : slots) bag().Sell(slot, {}, false);

  // The dialogs are answered newest first. The first answer meets slots[2], which is gone, and
  // pays nothing; the second trades slots[1]; the third finds no charge left, so slots[0] stays.
  bag().Consume(slots[2]);
  agree();
  EXPECT_EQ(wallet().mastery().num, 0);
  agree();
  agree();
  EXPECT_TRUE(toasts("alert_no_charge"));
  EXPECT_EQ(wallet().mastery().num, offer);
  EXPECT_EQ(bag().item_list, std::vector{slots[0]});
}

TEST_F(Bag, ARecipeTakesWhatItNeedsAndThenLevelsUp) {
  start();
  moor_at("place_special_000");
  const player_place_element& wheel = *me().place->Get_dic("place_special_000");
  player_craft_element& recipe = *me().craft->Get_element(wheel.craft());
  for (const ItemNumPair& need : recipe.Get_Needs()->lists) {
    // Done() before the needs are met must change nothing.
    recipe.Done();
    EXPECT_EQ(recipe.lv, 0);
    fill(need.element, need.num + 1);
    // Offers one unit more than needed. For a need of 3, four are offered, three are taken and one
    // stays in the bag.
    for (int i = 0; i <= need.num; ++i) bag().Sell(bag().Get_Last(need.element), {}, false);
    EXPECT_EQ(bag().Get_num(need.element), 1);
  }
  recipe.Done();
  EXPECT_EQ(wheel.craft_lv(), 1);
  EXPECT_TRUE(recipe.items.lists.empty());
}

TEST_F(Bag, RelicPiecesCarryOverUntilTheTopLevel) {
  start();
  player_relic_element& relic = me().relic->Get_element("relic_000");
  // Enough for two levels plus one piece, which is carried over as num. At the top level below,
  // the surplus is dropped and num is 0.
  relic.Add(relic.element->Get_needNum(0) + relic.element->Get_needNum(1) + 1, kWorldOrigin, true);
  EXPECT_EQ(std::pair(relic.lv, relic.num), std::pair(2, 1));
  relic.Add(1'000'000, kWorldOrigin, true);
  EXPECT_EQ(std::pair(relic.lv, relic.num), std::pair(relic.element->lv_max, 0));
}

TEST_F(Bag, TheRelicDrawChargesOnlyWhenThereIsSomethingToWin) {
  start();
  wallet().gem().num = 300;
  // With nothing to win, the draw must not touch the gems: the 300 are still needed for the second
  // draw, which spends them down to 0.
  me().relic->Add_Randoms(kWorldOrigin, true);
  EXPECT_TRUE(toasts("alert_lvMax"));

  me().character->set_rank(data_setting::MAX_RANK);
  me().relic->Add_Randoms(kWorldOrigin, true);
  EXPECT_EQ(wallet().gem().num, 0);
  int pieces = 0;
  for (const player_relic_element& relic : me().relic->list) {
    pieces += relic.num;
    // Levels use up pieces, so the cost of those already gained is added back to find the number
    // drawn.
    for (int lv = 0; lv < relic.lv; ++lv) pieces += relic.element->Get_needNum(lv);
  }
  EXPECT_EQ(pieces, player_relic::RANDOM_NUM);
}

}  // namespace

}  // namespace reeflark
