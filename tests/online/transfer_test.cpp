/*
 * Checks the transfer of a save to another server: how the record is rewritten, what each reply
 * leads to and how requests are repeated and queued. The fixture answers a POST with the current
 * reply, encrypted with the transfer key. upload() runs OriginalSave() until its callback comes
 * and returns what that was told as one line. The last test damages the quest ids to show that a
 * record that cannot be made is not sent.
 */
#include <fmt/core.h>

#include "data/mapping/quest_mapping_manager.h"
#include "engine/content/content_store.h"
#include "engine/store/files.h"
#include "online/service_settings.h"
#include "online/transfer/server_converter.h"
#include "online/transfer/server_manager.h"
#include "online/views/ui_win_okavosave.h"
#include "online/wire/encrypt_utility.h"
#include "online/wire/game_form.h"
#include "player/player.h"
#include "player/player_mail.h"
#include "support/online_test.h"
#include "ui/ui.h"
#include "ui/ui_loading.h"
#include "ui/ui_warning.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

using engine::Json;

class TransferTest : public OnlineTest {
 protected:
  TransferTest() {
    serve([this](const Request& request) {
      // The reply is read anew for each request, so a test may change it between uploads.
      return Reply{.body = request.is_post ? EncryptUtility(kTransferKey).Encrypt(reply) : ""};
    });
  }

  // What the callback is told, as "result content noti".
  std::string upload() {
    // Forgets older requests, so that the caller finds only those of this upload.
    take_requests();
    std::string told;
    ServerManager::Instance().OriginalSave([&](bool result, const std::string& content, bool noti) {
      // A successful reply is shortened to one word for the tables below. The two spaces keep the
      // text from being empty, which is what ends the wait.
      told = fmt::format("{} {} {}", result, result ? "reply" : content, noti);
    });
    wait_until([&] { return !told.empty(); });
    return told;
  }

  std::string reply;
};

TEST_F(TransferTest, TheRecordLosesItsPrefixesAndGainsIntegersAndIds) {
  start_at_rank(0);
  // The fields from version to currency_used, and the gifts under www, have to be missing from the
  // result.
  const Json record = ServerManager::MakeRecord(R"({"version":"1.4", "savetime":"x", "share_state":"0", "mail":[],
    "setting":{}, "currency_used":{}, "www":{"gift":{}, "daily":"1"},
    "currency":{"cur_gold":"1", "cur_gem":"2", "gold":"3", "cur_gold_parallel":"4"},
    "character":{"base":{"rank":"3", "lv":" +41 ", "rod_lv":"2147483648", "exp":"120"}},
    "fish":{"base":{"nor":{"000":"12", "001":"1.5"}}, "best":"7"}, "mastery":{"mastery_auto":"2"},
    "inven":{"item":[{"e":"5", "l":"false", "s":"2"}]}, "quest":{"done":["main_000", "unheard_of"]}})");
  // cur_gem loses its prefix, but cur_gold keeps it here, where gold is already present. Among the
  // numbers, " +41 " becomes 41, while 2147483648, one more than a 32-bit int can hold, and "1.5"
  // stay strings. Some fields, such as exp and best, stay strings although their values would fit.
  EXPECT_EQ(record.compact_text(),
            R"({"www":{"daily":"1"},"currency":{"cur_gold":"1","gold":"3","gem":"2","gold_parallel":"4"},)"
            R"("character":{"base":{"rank":3,"lv":41,"rod_lv":"2147483648","exp":"120"}},)"
            R"("fish":{"base":{"nor":{"000":12,"001":"1.5"}},"best":"7"},"mastery":{"auto":2},)"
            R"("inven":{"item":[{"e":"5","l":"false","s":2}]},"quest":{"done":[)" +
                QuestMappingManager::GetQuestId("main_000") + R"(,"unheard_of"]}})");

  // The way back restores the prefix and the quest's name. "unheard_of" has no id and passes
  // unchanged in both directions.
  const Json back = json_object(ServerConverter::LoadDataConverter(record.compact_text(), {"mastery"}, {"mastery_"}));
  EXPECT_EQ(back["mastery"]["mastery_auto"].as_int(), 2);
  EXPECT_EQ(back["quest"]["done"].compact_text(), R"(["main_000","unheard_of"])");
}

TEST_F(TransferTest, EachReplyHasItsOutcome) {
  // A failure without an error code is told with noti false and no dialog, while a code sets noti
  // and picks the dialog. A success without passwd still counts as failed, but one with passwd
  // counts even when save is false, and its code replaces the stored one.
  const struct {
    const char *reply, *told, *dialog, *code;
  } cases[] = {
      {R"({"success":false})", "false save_failed false", "", ""},
      {"[]", "false save_failed false", "", ""},
      {R"({"success":true,"data":{"save":true}})", "false save_failed false", "", ""},
      {R"({"success":false,"error":{"code":1071}})", "false save_failed true", "warning_okavo_original_error", ""},
      {R"({"success":false,"error":{"code":1064}})", "false save_failed true", "warning_okavo_ban", ""},
      {R"({"success":false,"error":{"code":503}})", "false save_failed true", "warning_okavo_server", ""},
      {R"({"success":true,"data":{"passwd":"ONE","save":true}})", "true reply false", "", "ONE"},
      {R"({"success":true,"data":{"passwd":"TWO","save":false}})", "true reply false", "", "TWO"},
  };
  start_at_rank(0);
  for (const auto& expected : cases) {
    // Sets the reply for the server and names the case in a failure message at the same time.
    SCOPED_TRACE(reply = expected.reply);
    EXPECT_EQ(upload(), expected.told);
    EXPECT_EQ(dialog(), *expected.dialog ? text(expected.dialog, {"ann"}) : "");
    EXPECT_EQ(stored("KEY_ORIGINAL_CODE"), expected.code);
    // Agreeing takes the dialog away before the next case looks for its own.
    if (*expected.dialog) agree();
  }
  EXPECT_EQ(toast(), text("ov_original_code_already"));
}

TEST_F(TransferTest, AnEmptyReplyIsTriedThreeTimesWithOnePayloadAtTheDevelopmentHost) {
  launch.build.TesterMod = true;
  start_at_rank(0);
  EXPECT_EQ(upload(), "false connection_failed false");
  const std::vector<Request> tries = take_requests();
  // Stops here on a wrong count, because the lines below read the first and the third entry.
  ASSERT_EQ(tries.size(), 3);
  EXPECT_EQ(tries[0].path, "/development/saveoriginal");
  // Equal bodies show that the payload is built once and sent again as it is.
  EXPECT_EQ(tries[0].body, tries[2].body);
  EXPECT_THAT(EncryptUtility(kTransferKey).Decrypt(tries[0].body).value(),
              testing::MatchesRegex("\\{\n  \"socialid\": \"\",\n  \"record\": .*"));
}

TEST_F(TransferTest, ARequestWaitsUntilTheOneBeforeItHasGivenUp) {
  reply = "{}";
  start_at_rank(0);
  std::vector<std::string> told;
  // The empty address has to fail, and the good one behind it has to wait for that.
  for (const std::string& url : {std::string(), https_url(service_settings().servers.transfer_host, "/")}) {
    Network::NetworkManager::Instance().RequestAsync(url, "{}", [&](auto, const auto& text) { told.push_back(text); });
  }
  // The first request takes about three seconds to give up. Nothing is told after 2.9, and by 3.9
  // both answers have come, in the order of the requests.
  wait(2.9F);
  EXPECT_TRUE(told.empty());
  wait(1);
  EXPECT_THAT(told, testing::ElementsAre(testing::StartsWith("Response Failed[0] - "), "{}"));
}

TEST_F(TransferTest, NothingIsSentWhenTheQuestIdsDoNotDecrypt) {
  start(fixture("saves/early.json"));
  const auto mapping = engine::content().locate("SO/quest/quest_mapping");
  ASSERT_TRUE(mapping);
  const std::filesystem::path damaged = directory.path() / "content";
  create_directories(damaged / "SO/quest");
  // The text has 17 bytes, which is no multiple of 8 or 16, so it cannot be whole blocks of a
  // common block cipher.
  engine::write_file(damaged / "SO/quest" / mapping->filename(), "not a whole block");
  std::vector<std::filesystem::path> roots = engine::content_roots("reeflark");
  // The damaged directory goes in front of the real roots, so its mapping is found first and
  // everything else still comes from them.
  roots.insert(roots.begin(), damaged);
  engine::content() = engine::ContentStore(roots);

  frames(5);
  EXPECT_EQ(upload(), "false save_failed false");

  player::ins->mail->list.clear();
  ui::ins->window->Open("win_okavoSave");
  dynamic_cast<ui_win_okavosave&>(*ui::ins->window->find("win_okavoSave")).original_save_clicked();
  agree();
  frames();
  // The overlay has to go away even though no request was sent whose answer could close it.
  EXPECT_EQ(ui::ins->loading->num_loadRequest(), 0);
  EXPECT_FALSE(ui::ins->loading->Panel_Load->active());
  EXPECT_EQ(toast(), text("alert_okavo_save_fail"));
  EXPECT_TRUE(take_requests().empty());
}

}  // namespace
}  // namespace reeflark
