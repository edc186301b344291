/*
 * Makes the server fail in different ways and checks that the game reports it, keeps its save and
 * recovers. A "fault" command picks the failure, and outcome() follows a request from the loading
 * overlay to the toast that ends it. Other tests cover slow and hanging requests, quitting,
 * damaged server files and mistakes in the settings. The log is captured during each test, so it
 * can be searched for keys.
 */
#include "app/stand_in_server.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/store/files.h"
#include "online/addon.h"
#include "online/addon_okavo.h"
#include "online/addon_www.h"
#include "online/service_settings.h"
#include "online/views/ui_win_okavosave.h"
#include "platform/social/addon_social.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_mail.h"
#include "support/online_test.h"
#include "ui/ui.h"
#include "ui/ui_loading.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

class ServerFaultsTest : public OnlineTest {
 protected:
  static addon_okavo& okavo() { return *addon::ins->okavo; }

  // The first toast after the overlay has been up and cleared.
  std::string outcome() {
    frames();
    EXPECT_TRUE(ui::ins->loading->Panel_Load->active());
    // The long limit leaves room for requests that run into their timeouts, as with "hang".
    EXPECT_TRUE(wait_until([] { return ui::ins->loading->num_loadRequest() == 0; }, 150));
    frames();
    EXPECT_FALSE(ui::ins->loading->Panel_Load->active());
    return toast();
  }

  std::string log;
  // Has to stay below log: members are destroyed in reverse order, so the capture ends while the
  // string it writes to still exists.
  engine::LogCapture capture{[this](auto, std::string_view line) { log += line; }};
};

class EachFaultTest : public ServerFaultsTest, public testing::WithParamInterface<std::string> {};

TEST_P(EachFaultTest, IsReportedLeavesTheSaveAloneAndPasses) {
  // With the debug log on, the search for keys at the end covers its lines too.
  launch.build.Debug_Log = true;
  start_at_rank(2);
  // The backup holds rank 9, so the rank of 2 at the end shows that no part of it was loaded.
  server("backup " + addon::ins->social->id() + R"( {"character":{"base":{"rank":"9"}}})");
  server("fault " + GetParam());

  const std::string before = stored("player_data");
  okavo().Cloud_Load(addon::ins->social->id());
  EXPECT_EQ(outcome(), text("alert_okavo_load_fail"));
  EXPECT_EQ(stored("player_data"), before);
  EXPECT_EQ(dialog(), "");

  okavo().Cloud_Save(true, false);
  EXPECT_EQ(outcome(), text("alert_okavo_save_fail"));

  player::ins->mail->list.clear();
  ui::ins->window->Open("win_okavoSave");
  dynamic_cast<ui_win_okavosave&>(*ui::ins->window->find("win_okavoSave")).original_save_clicked();
  agree();
  EXPECT_EQ(outcome(), text("alert_okavo_save_fail"));
  // A failed transfer must not leave a code behind.
  EXPECT_EQ(stored("KEY_ORIGINAL_CODE"), "");

  // The clock has to lose its connection under every fault in the list but bad-tag.
  if (GetParam() != "bad-tag") {
    addon::ins->www->Connect(false, false);
    EXPECT_TRUE(wait_until([] { return !addon::ins->www->isConnected(); }, 100));
  }

  // Once the fault is gone, the next save has to succeed without a restart.
  server("fault none");
  okavo().Cloud_Save(true, false);
  EXPECT_EQ(outcome(), text("alert_okavo_save_success"));
  EXPECT_EQ(player::ins->character->base_rank(), 2);
  // Neither key may show up in the log, whatever was reported about the failures.
  EXPECT_THAT(log, testing::Not(testing::HasSubstr(service_settings().servers.game_key)));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr(service_settings().servers.transfer_key)));
}

// The empty first argument leaves the suite without a prefix. Each value completes a command, such
// as "fault status 404".
INSTANTIATE_TEST_SUITE_P(, EachFaultTest,
                         testing::Values("down", "hang", "status 404", "status 503", "empty", "junk", "bad-tag",
                                         "untrusted", "wrong-host"));

TEST_F(ServerFaultsTest, FramesGoOnWhileASlowServerThinks) {
  start_at_rank(2);
  server("fault slow 10");
  okavo().Cloud_Save(true, false);
  // The answer takes ten seconds. After nine the overlay is still up, and the frames of this wait
  // have run in the meantime.
  wait(9);
  EXPECT_TRUE(ui::ins->loading->Panel_Load->active());
  EXPECT_EQ(outcome(), text("alert_okavo_save_success"));
}

TEST_F(ServerFaultsTest, QuittingGivesUpOnAHangingRequest) {
  start_at_rank(2);
  server("fault hang");
  okavo().Cloud_Save(true, false);
  // Quitting makes sense only once the request has reached the server and is held there.
  ASSERT_TRUE(wait_until([] { return StandInServer::running()->held_requests() == 1; }));
  // The server's clock stands still from here, so only giving up can end this.
  quit();
  EXPECT_THAT(stored("player_data"), testing::HasSubstr("gpgs_id"));
}

// Frames wait for every request in flight that the server is not holding, so one held for a client that has gone
// would let the game run ahead of the next request.
TEST_F(ServerFaultsTest, AHangingServerLetsGoOfAClientThatGaveUp) {
  start_at_rank(2);
  server("fault hang");
  okavo().Cloud_Save(true, false);
  ASSERT_TRUE(wait_until([] { return StandInServer::running()->held_requests() == 1; }));
  // The toast means that the client has given up, and by then the server must count no held
  // request.
  EXPECT_EQ(outcome(), text("alert_okavo_save_fail"));
  EXPECT_EQ(StandInServer::running()->held_requests(), 0);
}

TEST_F(ServerFaultsTest, TheGameStartsWhenItsOwnServerCannot) {
  // A plain file stands where the server needs its directory, so it cannot start. The game still
  // has to come up, without a connection.
  engine::write_file(directory.path() / "services", "in the way");
  start_at_rank(2);
  EXPECT_FALSE(addon::ins->www->isConnected());
  okavo().Cloud_Save(true, false);
  EXPECT_EQ(outcome(), text("alert_okavo_save_fail"));
}

TEST_F(ServerFaultsTest, DamagedRecordsAndKeysAreReplaced) {
  create_directories(directory.path() / "services");
  for (const char* file : {"services.db", "server.pem", "server.key"}) {
    // Two hundred question marks are neither a database nor a certificate nor a key. The game has
    // to connect all the same, and the old database is kept under a new name.
    engine::write_file(directory.path() / "services" / file, std::string(200, '?'));
  }
  start_at_rank(0);
  EXPECT_TRUE(addon::ins->www->isConnected());
  EXPECT_TRUE(exists(directory.path() / "services/services.db.unreadable"));
}

TEST_F(ServerFaultsTest, MistakesInTheSettingsAreNamedWithoutQuotingKeys) {
  // Each case pairs a mistake with the words that must name it: an unknown name, a host without
  // its key, a key of 7 * 4 + 6 = 34 characters instead of 32, a port that is no number and a text
  // that breaks off. Each one contains "hush", so a message that quotes the value is caught.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"servers":{"game_hots":"hush"}})", "servers.game_hots"},
      {R"({"servers":{"game_host":"hush"}})", "servers.game_key"},
      {R"({"servers":{"transfer_key":"hush hush hush hush hush hush hush"}})", "32 bytes"},
      {R"({"chat":{"port":"hush"}})", "chat.port"},
      {R"({"servers":{"game_key":"hush)", "not a JSON object"},
  };
  for (const auto& [settings, complaint] : cases) {
    engine::write_file(directory.path() / "services.json", settings);
    using namespace testing;
    EXPECT_THAT([&] { ServiceSettings::load(directory.path() / "services.json"); },
                ThrowsMessage<engine::ContentError>(AllOf(HasSubstr(complaint), Not(HasSubstr("hush")))));
  }
}

}  // namespace
}  // namespace reeflark
