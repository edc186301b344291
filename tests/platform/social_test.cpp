#include "online/addon.h"
#include "platform/local/local_profile.h"
#include "platform/social/addon_social.h"
#include "platform/stand_in.h"
#include "player/player.h"
#include "player/player_setting.h"
#include "support/online_test.h"
#include "ui/ui.h"
#include "ui/ui_loading.h"

namespace reeflark {
namespace {

class SocialTest : public OnlineTest {
 protected:
  SocialTest() { launch.offline = true; }

  static addon_social& social() { return *addon::ins->social; }
  static LocalProfile& profile() { return stand_in<LocalProfile>(); }

  void pick(const SavedGame& game) {
    clear_toast();
    social().Savedgames_ui();
    agree();
    profile().end_picking(game);
    frames();
    // The loading panel must already be up one frame after the choice; settle() then lets the work
    // finish.
    EXPECT_TRUE(ui::ins->loading->Panel_Load->active());
    settle();
  }
};

TEST_F(SocialTest, ASavedGameIsNamedAndDescribedByTheLocalTime) {
  start_at_rank(2);
  // One hour ahead of UTC, so 8:05:09 becomes 9:05:09. The name joins month, day, year, hour,
  // minute and second, with the hour unpadded: 12 18 2026 9 05 09.
  engine::device().utc_offset = 3600;
  engine::device().unix_time = engine::DateTime{2026, 12, 18, 8, 5, 9}.to_unix();
  pick({});
  EXPECT_EQ(toast(), text("alert_addon_gpgs_save_success"));
  // The save must outlast a new run of the game.
  start();
  ASSERT_EQ(profile().saved_games().size(), 1);
  EXPECT_EQ(profile().saved_games()[0].name, "1218202690509");
  EXPECT_EQ(profile().saved_games()[0].description, "Lv:1 / Date:12/18/2026 9:05:09");
}

TEST_F(SocialTest, NothingIsWrittenForAnotherAccountACheatOrAFailingStore) {
  start_at_rank(2);
  profile().storage = GameServices::Status::internal_error;
  pick({});
  profile().storage = GameServices::Status::success;
  player::ins->setting->godmod = true;
  pick({});
  EXPECT_EQ(toast(), text("alert_godmod"));
  // godmod is still set, yet the toast expected below is about the account, so that check has to
  // come before the one for cheating.
  profile().switch_account("bob");
  pick({});
  EXPECT_EQ(toast(), text("alert_addon_gpgs_wrongId"));
  EXPECT_TRUE(profile().saved_games().empty());
}

TEST_F(SocialTest, ASavedGameThatIsNoSaveOfThisVersionIsNotOffered) {
  start_at_rank(2);
  const std::string before = stored("player_data");
  const std::string unreadable = text("alert_okavo_load_fail");
  // In order: no data, bytes that are not valid UTF-8, JSON that is not an object, and a save with
  // a version the build does not accept.
  const std::pair<const char*, std::string> cases[] = {
      {"", unreadable},
      {"\xff\xfe", unreadable},
      {"[1]", unreadable},
      {R"({"version":"99"})", text("alert_okavo_load_version", {99.0F, launch.build.Version})},
  };
  for (const auto& [junk, complaint] : cases) {
    // Puts the junk straight into the profile, past the game's own saving.
    profile().commit_saved_game({"junk"}, junk, social(), [](auto, auto) {});
    pick({"junk"});
    // An empty dialog means the game stopped at the complaint and did not ask whether to load.
    EXPECT_EQ(dialog(), "") << junk;
    EXPECT_EQ(toast(), complaint) << junk;
  }
  EXPECT_EQ(stored("player_data"), before);
}

TEST_F(SocialTest, OnlyAnHonestSignedInPlayerReportsAndTheBestScoreStays) {
  const auto best_after = [&](int score) {
    social().Leaderboard_score("board", score);
    return profile().best_score("board");
  };
  start_at_rank(0);
  EXPECT_EQ(best_after(5), 5);
  EXPECT_EQ(best_after(3), 5);
  profile().sign_out();
  EXPECT_EQ(best_after(9), 5);
  // Pointers let the loop switch on one build flag at a time and restart with it; a 9 that got
  // through would show as the new best.
  for (bool* option : {&launch.build.Godmod, &launch.build.TesterMod}) {
    *option = true;
    start_at_rank(0);
    EXPECT_EQ(best_after(9), 5);
    *option = false;
  }
}

}  // namespace
}  // namespace reeflark
