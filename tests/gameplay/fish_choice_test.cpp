/*
 * Checks which fish a bite brings, and at what level. The odds come from many calls to
 * fish_choice::draw(), while the tests of level, life and sonar also go through the fishing loop.
 * Rank, field progress and quests are set up first, as the draw depends on them.
 */
#include "gameplay/fish_choice.h"

#include <map>

#include "data/data_hidden.h"
#include "data/data_quest.h"
#include "gameplay/game_sonar.h"
#include "player/player_hidden.h"
#include "player/player_quest.h"
#include "support/fishing_test.h"

namespace reeflark {
namespace {

using Kind = data_fish::Type;

class FishChoice : public FishingTest {
 protected:
  // Out of a hundred bites.
  static std::map<Kind, double> odds_at(std::string_view name) {
    constexpr int kBites = 2000;
    std::map<Kind, double> odds;
    // Each of the 2000 draws adds 0.05, so the odds sum to 100. Chance moves a share of 30 or 80
    // by about one point, which is why the tests allow 4. A kind that was not drawn reads as 0.
    for (int bite = 0; bite < kBites; ++bite) odds[fish_choice::draw(place(name)).fish->type] += 100.0 / kBites;
    return odds;
  }
};

TEST_F(FishChoice, AFieldOffersItsBossAtItsRankAndItsRareFishWhileCharged) {
  reach_rank(3);
  EXPECT_NEAR(odds_at("place_field_003")[Kind::boss], 80, 4);
  EXPECT_NEAR(odds_at("place_field_002")[Kind::rare], 30, 4);

  progress("place_field_002").rand = 95;
  EXPECT_NEAR(odds_at("place_field_002")[Kind::boss], 30, 4);

  progress("place_field_002").Use_charge();
  EXPECT_NEAR(odds_at("place_field_002")[Kind::nor], 100, 0.01);
}

TEST_F(FishChoice, AQuestsFishAlwaysBitesAtItsChargedField) {
  reach_rank(3);
  me().quest->Add_Quest(data::ins->quest->quest_dic.at("quest_main_000"));
  EXPECT_NEAR(odds_at("place_field_000")[Kind::boss], 100, 0.01);
  EXPECT_FALSE(fish_choice::draw(place("place_field_000")).rank_add);
}

TEST_F(FishChoice, TheChargeBoundsTheLevelButABossIsAlwaysAtFullStrength) {
  constexpr int kRank = 30;
  const int lowest = data_setting::Get_lvMin(kRank);
  const int highest = data_setting::Get_lvMax(kRank);
  reach_rank(kRank);

  // No charge keeps levels at the bottom of the rank's range, half a charge reaches the middle,
  // and 7 shows that anything above a full charge is held at the top.
  for (const auto& [charge, top] : {std::pair{0.0F, lowest}, {0.5F, (lowest + highest) / 2}, {7.0F, highest}}) {
    std::vector<int> levels(1000);
    std::ranges::generate(levels, [charge = charge] { return fish_choice::draw(nullptr).draw_level(charge); });
    EXPECT_NEAR(std::ranges::min(levels), lowest, 2);
    EXPECT_NEAR(std::ranges::max(levels), top, 1);
  }
  moor_at("place_field_030");
  hook(Kind::boss);
  EXPECT_EQ(loop().fish->lv(), highest);
}

TEST_F(FishChoice, AnInfiniteFishHasNoLifeEvenWhenItComesAsTheFieldsBoss) {
  reach_rank(46);
  moor_at("place_field_045");
  me().quest->doing.add(data::ins->quest->quest_dic.at("quest_main_045"), 0);
  hook(Kind::infinite);
  EXPECT_EQ(loop().fish->life(), 0);
  EXPECT_EQ(loop().fish->lv(), 1);
}

TEST_F(FishChoice, TheSonarPutsAHiddenFishFirstOnceItIsUnlocked) {
  const data_hidden_element* spot = data::ins->hidden->elements.front();
  me().hidden->elements = {spot};
  me().ship->set_position(spot->position);
  loop().sonar->set_isActive(true);

  // The ship is on the spot and the sonar is on, but the rank is still too low, so an ordinary
  // fish comes.
  loop().fish->Set_Fish(1);
  EXPECT_EQ(loop().fish->fish()->type, Kind::nor);

  reach_rank(balance().sonar_rank);
  loop().Set_State(state::found);
  EXPECT_EQ(loop().fish->fish(), spot->fish);
  loop().PointerDown();
  ASSERT_TRUE(wait_until([] { return loop().state_now() > state::initiate; }));
  // The hidden fish goes straight from the bite to a successful end, with no fight between.
  EXPECT_EQ(loop().state_now(), state::done);
  EXPECT_TRUE(loop().success());
}

}  // namespace
}  // namespace reeflark
