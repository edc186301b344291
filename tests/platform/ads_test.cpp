#include "online/addon.h"
#include "platform/ads/addon_admob_interstitial.h"
#include "platform/ads/addon_ads.h"
#include "platform/local/local_ads.h"
#include "platform/stand_in.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_setting.h"
#include "support/online_test.h"

namespace reeflark {
namespace {

class AdsTest : public OnlineTest {
 protected:
  // Clears the count and the toast first, so that what a test reads afterwards belongs to this
  // request.
  void ask_for_video(bool rewardAnyway) {
    rewards = 0;
    clear_toast();
    addon::ins->ads->Show([this] { ++rewards; }, rewardAnyway, true);
    frames(5);
  }

  int rewards = 0;
};

TEST_F(AdsTest, AVideoPaysUnlessItIsSkipped) {
  using enum VideoAds::Completion;
  // rewardAnyway decides only the unknown ending: a completed video pays without it, and a skipped
  // one pays nothing even with it.
  const std::tuple<VideoAds::Completion, bool, int> cases[] = {
      {completed, false, 1}, {skipped, true, 0}, {unknown, true, 1}, {unknown, false, 0}};
  start_at_rank(0);
  for (const auto& [ending, rewardAnyway, paid] : cases) {
    ask_for_video(rewardAnyway);
    ASSERT_TRUE(stand_in<LocalVideoAds>().playing());
    // A second request during playback must be turned away. It passes true, so if it replaced the
    // first, the {unknown, false, 0} case would wrongly pay.
    ask_for_video(true);
    EXPECT_EQ(toast(), text("alert_pleaseWait"));
    stand_in<LocalVideoAds>().end(ending);
    frames(3);
    EXPECT_EQ(rewards, paid);
    EXPECT_EQ(toast() == text("alert_ad_fail"), ending == skipped);
    EXPECT_FALSE(addon::ins->ads->showing);
  }
}

TEST_F(AdsTest, WithoutAVideoItPaysAtOnceButNeverWithoutTheServersBlessing) {
  launch.prepare_host = [](engine::World&) { stand_in<LocalVideoAds>().has_fill = false; };
  start_at_rank(0);
  ask_for_video(true);
  EXPECT_EQ(rewards, 1);

  server("version hard");
  ask_for_video(true);
  EXPECT_EQ(rewards, 0);
  // Lifts the version verdict before the fault is set, so the refusal below comes from status 500
  // alone.
  server("version none");
  server("fault status 500");
  ask_for_video(true);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(toast(), text("alert_www_connect"));
  EXPECT_FALSE(addon::ins->ads->showing);
}

TEST_F(AdsTest, InterstitialsSpareNewPlayersThoseWhoRemovedThemAndChina) {
  launch.offline = true;
  launch.prepare_host = [](engine::World&) { stand_in<LocalMobileAds>().has_fill = true; };
  // Ends the cooldown, then asks twice in a row; a result of 1 means the second call was held
  // back. std::exchange also resets the counter, so each round counts its own shows.
  const auto shows_after_the_timer = [&] {
    addon::ins->admob_interstitial->cooltime_now = 0;
    frames(3);
    addon::ins->admob_interstitial->ShowInterstitial();
    addon::ins->admob_interstitial->ShowInterstitial();
    return std::exchange(stand_in<LocalMobileAds>().interstitials_shown, 0);
  };
  start_at_rank(5);
  EXPECT_EQ(shows_after_the_timer(), 0);
  player::ins->character->set_rank(6);
  EXPECT_EQ(shows_after_the_timer(), 1);
  EXPECT_EQ(shows_after_the_timer(), 1);
  player::ins->setting->Set_RemoveAD();
  EXPECT_EQ(shows_after_the_timer(), 0);
  // Two requests for two shows: neither rank 5 nor the time after Set_RemoveAD() cost a request.
  EXPECT_EQ(stand_in<LocalMobileAds>().interstitials_requested, 2);

  launch.build.China_Build = true;
  start_at_rank(6);
  EXPECT_EQ(shows_after_the_timer(), 0);
  EXPECT_EQ(stand_in<LocalMobileAds>().interstitials_requested, 0);
}

}  // namespace
}  // namespace reeflark
