/*
 * Checks buying, ranking up, wearing and previewing skins. Tests set the exact balance before a
 * purchase, one short or just enough, so both the price and the refusal show in what is left.
 */
#include "data/data_events.h"
#include "data/data_skin.h"
#include "player/player_record.h"
#include "player/player_skin.h"
#include "player/player_test.h"

namespace reeflark {
namespace {

class Wardrobe : public PlayerTest {
 protected:
  static player_skin& wardrobe() { return *me().skin; }
  static const data_skin_element* skin(std::string_view name) { return data::ins->skin->Get_item(name); }
  // Returns a reference, so that tests can assign the balance as well as read it.
  static double& gems() { return wallet().gem().num; }
  static float hat_bonus() { return wardrobe().Get_Stat(data_skin::Type::hat)->multSum(); }
};

TEST_F(Wardrobe, ASkinIsBoughtOnceAndEachRankCostsTwiceTheLast) {
  start();
  const data_skin_element* hat = skin("skin_hat_001");
  ASSERT_EQ(hat->price.currency, wallet().gem().element);
  const float per_rank = wardrobe().Get_Stat(data_skin::Type::hat)->mult;
  // The bonus is already one rank's worth before anything is bought.
  EXPECT_FLOAT_EQ(hat_bonus(), per_rank);

  gems() = hat->price.num - 1;
  wardrobe().Buy(hat, {}, false);
  EXPECT_TRUE(toasts("alert_no_currency"));
  gems() = hat->price.num;
  wardrobe().Buy(hat, {}, false);
  EXPECT_TRUE(wardrobe().owns(hat));
  EXPECT_EQ(gems(), 0);
  EXPECT_NE(wardrobe().selected(data_skin::Type::hat), hat);
  wardrobe().Buy(hat, {}, false);
  EXPECT_TRUE(toasts("alert_have_skin"));
  EXPECT_FLOAT_EQ(hat_bonus(), 2 * per_rank);

  const int ranked = me().record->Get_Dic("record_skin_rank")->num;
  gems() = 2 * hat->price.num - 1;
  wardrobe().Upgrade(hat);
  EXPECT_EQ(wardrobe().Get_Rank(hat), hat->rank_min);
  // The two upgrades cost 2 and 4 times the price, 6 together, so exactly 1 gem must remain. The
  // loop tries more often than there are ranks, and the surplus tries must change nothing.
  gems() = 6 * hat->price.num + 1;
  for (int tries = 0; tries < hat->rank_max + 2; ++tries) wardrobe().Upgrade(hat);
  EXPECT_EQ(wardrobe().Get_Rank(hat), hat->rank_max);
  EXPECT_EQ(gems(), 1);
  EXPECT_EQ(me().record->Get_Dic("record_skin_rank")->num, ranked + 2);
  // The 1 is the bonus from the start and the 3 is this hat at its top rank.
  EXPECT_FLOAT_EQ(hat_bonus(), (1 + 3) * per_rank);
}

TEST_F(Wardrobe, AnEventSkinCostsTheEventsPriceAndThePreviewIsNeverStored) {
  start();
  const data_skin_element* plain = skin("skin_hat_001");
  // The last argument asks for the event's price, which a skin without an event does not have, so
  // the purchase is refused.
  wardrobe().Buy(plain, {}, false, true);
  EXPECT_FALSE(wardrobe().owns(plain));

  const data_skin_element* festive = skin("skin_hat_006");
  ASSERT_NE(festive->events, nullptr);
  player_currency_element& tokens = wallet().get_currency(festive->events->currency);
  tokens.num = festive->events->skin_price;
  gems() = festive->price.num;
  wardrobe().Buy(festive, {}, false, true);
  EXPECT_TRUE(wardrobe().owns(festive));
  EXPECT_EQ(tokens.num, 0);
  EXPECT_EQ(gems(), festive->price.num);

  wardrobe().preview = plain;
  EXPECT_EQ(wardrobe().selected(data_skin::Type::hat), plain);
  // The choice is stored at once, but selected() goes on answering with the preview until that is
  // cleared.
  wardrobe().Set_Skin(festive);
  EXPECT_EQ(wardrobe().selected(data_skin::Type::hat), plain);
  EXPECT_EQ(document()["skin_selected"]["hat"].as_string(), festive->name_withoutPrefix());
  wardrobe().preview = nullptr;
  EXPECT_EQ(wardrobe().selected(data_skin::Type::hat), festive);
}

}  // namespace
}  // namespace reeflark
