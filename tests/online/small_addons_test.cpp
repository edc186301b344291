/*
 * Tests small add-ons one at a time with the game launched offline: consent by region, the cloud
 * services, the review prompt and the clean-up. Where time matters, pass() hands an add-on a
 * single update with a long delta, so minutes go by in one call.
 */
#include "core/refresher.h"
#include "online/addon.h"
#include "online/addon_eu_gdpr.h"
#include "online/addon_gc.h"
#include "online/addon_review.h"
#include "platform/cloud_services.h"
#include "support/online_test.h"
#include "ui/ui.h"
#include "ui/ui_warning.h"

namespace reeflark {
namespace {

class SmallAddonsTest : public OnlineTest {
 protected:
  SmallAddonsTest() { launch.offline = true; }

  // One long frame for a single add-on.
  static void pass(engine::Component& addon, float seconds) {
    engine::world().time.delta = seconds;
    addon.update();
  }
};

TEST_F(SmallAddonsTest, OnlyAnExactEuCodeNeedsConsent) {
  start();
  for (const auto& [region, needs] :
       {std::pair{" DE\n", true}, {"GB", true}, {"de", false}, {"", false}, {"US", false}}) {
    engine::device().region = region;
    EXPECT_EQ(addon::ins->eu_gdpr->IsEURegion(), needs) << region;
  }
  EXPECT_EQ(stored("addon_gdpr"), "");
}

TEST_F(SmallAddonsTest, TheSaveLoadsThoughTheCloudServicesFail) {
  // The failure has to be set before start(), since the services are already used during it.
  launch.prepare_host = [](engine::World& world) { world.service<CloudServices>().fail_with = "no cloud today"; };
  start();
  EXPECT_EQ(engine::service<CloudServices>().error, "no cloud today");
}

TEST_F(SmallAddonsTest, TheReviewIsAskedForThreeTimesAtMostAcrossRuns) {
  const auto asks_after = [&](float seconds) {
    pass(*addon::ins->review, seconds);
    addon::ins->review->Show();
    const bool asked = dialog() == text("warning_reviewApp");
    // Closing the dialog keeps the next look from finding this one again.
    ui::ins->warning->Close();
    return asked;
  };
  start();
  // 890 seconds are too few and 890 + 10 = 900 are enough, after which the count starts again. Two
  // prompts in the first run and one in the second make three, so the last 900 seconds bring none.
  EXPECT_FALSE(asks_after(890));
  EXPECT_TRUE(asks_after(10));
  EXPECT_FALSE(asks_after(890));
  EXPECT_TRUE(asks_after(10));
  start();
  EXPECT_TRUE(asks_after(900));
  EXPECT_FALSE(asks_after(900));
}

TEST_F(SmallAddonsTest, TheCleanUpSavesEarlyOnlyAfterMoreThanTwentyFish) {
  start();
  addon_gc& gc = *addon::ins->gc;
  int saves = 0;
  Refresher::Save.add(gc, [&] { ++saves; });
  const auto seconds_until_save = [&](int fish) {
    gc.fish_num = fish;
    int seconds = 0;
    // The limit of 1000 ends the loop if no save ever comes.
    for (const int before = saves; saves == before && seconds < 1000; ++seconds) pass(gc, 1);
    return seconds;
  };
  // One fish makes the difference between about 300 and about 900 seconds. The margin of 2 allows
  // for the steps of a whole second.
  EXPECT_NEAR(seconds_until_save(21), 300, 2);
  EXPECT_NEAR(seconds_until_save(20), 900, 2);
  // Quits while saves still exists, because the listener holds a reference to it.
  quit();
}

}  // namespace
}  // namespace reeflark
