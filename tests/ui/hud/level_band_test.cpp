/*
 * Checks that the level band has a usable colour across ranks and levels, those outside the rank's
 * range included, and that a better rod extends its upward reach.
 */
#include "ui/hud/center/level_band.h"

#include <cmath>

#include "support/fishing_test.h"

namespace reeflark {
namespace {

using LevelBand = FishingTest;

TEST_F(LevelBand, HasAColourForEveryLevelWhereverTheAnglerStandsInIt) {
  for (const int rank : {0, 20, data_setting::MAX_RANK}) {
    const int top = data_setting::Get_lvMax(rank);
    for (const int lv : {1, data_setting::Get_lvMin(rank) + 1, top, top + 5}) {
      me().character->info_base.set(rank, lv, lv, 0);
      const level_band band = level_band::now();
      for (const float rate : {0.0F, band.Get_Rate(lv), 0.5F, 1.0F}) {
        // Rejects NaN as well as infinity, which a division by a span of zero would give.
        EXPECT_TRUE(std::isfinite(band.Get_Color(rate).r)) << rank << " " << lv << " " << rate;
      }
      if (lv == top) EXPECT_EQ(level_band::mid_up(), 0);
    }
  }
}

TEST_F(LevelBand, ABetterRodReachesHigherLevels) {
  me().character->info_base.set(20, 130, 1, 0);
  const int reach = level_band::mid_up();
  // Nothing but the rod changes between the two readings.
  me().character->set_rod_lv(130);
  EXPECT_GT(level_band::mid_up(), reach);
}

}  // namespace
}  // namespace reeflark
