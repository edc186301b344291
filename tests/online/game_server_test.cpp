/*
 * Checks how the game deals with its server: mail, gifts, bans, backups, and the transport that
 * carries the requests. The fixture answers a GET with the time or the notice, and a POST with the
 * encrypted answer that the test has stored under the name of the called function. A test sets
 * answers and notice, starts the game or polls again, and then compares the calls, the mailbox,
 * the dialog and the toast with what it expects. Looking at the calls also clears them, so a
 * second look shows only what was sent since.
 */
#include <fmt/core.h>

#include "core/addon_setting.h"
#include "data/data_currency.h"
#include "online/addon.h"
#include "online/addon_okavo.h"
#include "online/transport/jorb_https_object.h"
#include "online/views/ui_win_okavosave.h"
#include "online/wire/game_form.h"
#include "online/wire/jorb_crypt.h"
#include "platform/local/local_profile.h"
#include "platform/stand_in.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_currency.h"
#include "player/player_mail.h"
#include "player/player_www.h"
#include "support/online_test.h"
#include "ui/ui.h"
#include "ui/ui_warning.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

using engine::Json;
using testing::ElementsAre;

// Against a server that says what each test tells it to.
class GameServerTest : public OnlineTest {
 protected:
  GameServerTest() {
    serve([this](const Request& request) {
      if (!request.is_post) return Reply{.body = request.path.ends_with(".php") ? "1750000000/0" : notice};
      // A function without an answer gets an empty one, since the lookup adds an empty string. A
      // body that does not decode makes value() throw.
      const std::string& answer = answers[GameForm::decode(request.body, kGameKey).value().function];
      return Reply{.body = JorbUtil::JorbCrypt::AESEncrypt256(answer, kGameKey)};
    });
  }

  static addon_okavo& okavo() { return *addon::ins->okavo; }

  std::vector<std::string> calls() {
    std::vector<std::string> made;
    // Forms that decode are listed as function and JSON and other POSTs by their path, while GETs
    // are left out.
    for (const Request& request : take_requests()) {
      const std::optional<GameForm> form = GameForm::decode(request.body, kGameKey);
      if (form) {
        made.push_back(form->function + " " + form->json);
      } else if (request.is_post) {
        made.push_back(request.path);
      }
    }
    return made;
  }

  static std::vector<std::string> mailbox() {
    std::vector<std::string> mails;
    for (const auto& mail : player::ins->mail->list) {
      // These mails are left out so that the expectations need to name only what the test itself
      // has sent.
      if (mail->text == text("mail_hottime")) continue;
      mails.push_back(fmt::format("{} {} {}", mail->reward.currency->name, mail->reward.num, mail->text.value_or("")));
    }
    return mails;
  }

  void poll() {
    okavo().Refresh_Init();
    // Six seconds leave time for several requests in a row, as the transport spaces its answers a
    // second apart.
    wait(6);
  }

  std::map<std::string, std::string> answers;
  std::string notice = "{}";
};

TEST_F(GameServerTest, MailIsAddedOnlyOnceTheServerHasConfirmedIt) {
  answers["getMailList"] = R"({"result":[{"mailId":7,"item":{"cur_gold":5,"cur_gem":2},"message":"Hi"},
                                         {"mailId":"b","item":{"cur_socks":1},"message":"Oops"}]})";
  answers["confirmMail"] = R"({"success":false})";
  start_at_rank(2);
  // Ids go back as strings, whether they came as the number 7 or as "b". The mail with an item
  // that cannot be used is confirmed along with the other.
  EXPECT_THAT(calls(), ElementsAre(R"(getBannedUser {"userId":"ann"})", R"(getMailList {"userId":"ann"})",
                                   R"(confirmMail {"mailId":["7","b"],"isDel":true})"));
  EXPECT_THAT(mailbox(), ElementsAre());

  answers["confirmMail"] = R"({"success":true})";
  // The refused mail is fetched again by the next poll. Mail 7 then becomes two entries, one for
  // each currency, and "b" brings none.
  poll();
  EXPECT_THAT(mailbox(), ElementsAre("cur_gold 5 Hi", "cur_gem 2 Hi"));
  EXPECT_EQ(dialog(), text("warning_okavo_save"));
}

TEST_F(GameServerTest, GiftsOutOfOrderPayOnce) {
  // Gift 5 is listed before gift 4, so raising the last id received while still reading would lose
  // gift 4. The key "x" is not a number and pays nothing, and neither does the gift under
  // "godmod".
  notice = R"({"godmod":{"gift":{"9":{"reward":{"cur_gem":9}}}}, "live":{"gift":{
    "5":{"info":{"en":"Five"},"reward":{"cur_gem":5}}, "x":{"reward":{"cur_gem":1}},
    "4":{"info":{"en":"Four"},"reward":{"cur_gem":4}}}}})";
  start_at_rank(1);
  // The notice is still the same, so this poll must pay nothing more.
  poll();
  EXPECT_THAT(mailbox(), ElementsAre("cur_gem 5 Five", "cur_gem 4 Four"));
  EXPECT_EQ(player::ins->www->last_gift_received, 5);
}

TEST_F(GameServerTest, OneAnswerBringsAtMostFiftyGiftsOrMailsAndTheRestComeLater) {
  std::string gifts;
  std::string mails;
  for (int i = 1; i <= 120; ++i) {
    // Listed from the newest gift down, which must not make the older ones be skipped.
    gifts += fmt::format(R"({}"{}":{{"info":{{"en":"Gift"}},"reward":{{"cur_gem":1}}}})", i > 1 ? "," : "", 121 - i);
    mails += fmt::format(R"({}{{"mailId":{},"item":{{"cur_gold":1}},"message":"Mail"}})", i > 1 ? "," : "", i);
  }
  notice = fmt::format(R"({{"live":{{"gift":{{{}}}}}}})", gifts);
  answers["getMailList"] = fmt::format(R"({{"result":[{}]}})", mails);
  answers["confirmMail"] = R"({"success":true})";
  start_at_rank(1);
  wait(3);
  const auto count = [](std::string_view what) {
    return std::ranges::count_if(mailbox(), [&](const std::string& mail) { return mail.ends_with(what); });
  };
  // Of 120 gifts the first answer brings 1 to 50, the lowest ids, although they are listed last.
  // That leaves last_gift_received at 50, and the next poll goes on with 51 to 100.
  EXPECT_EQ(count("Gift"), 50);
  EXPECT_EQ(count("Mail"), 50);
  EXPECT_EQ(player::ins->www->last_gift_received, 50);
  std::string confirmed;
  for (const std::string& call : calls()) {
    if (call.starts_with("confirmMail")) confirmed = call;
  }
  // The list of ids has to close right after "50": confirming a mail that was not added would lose
  // it.
  EXPECT_THAT(confirmed, testing::HasSubstr(R"("50"],)"));

  poll();
  EXPECT_EQ(count("Gift"), 100);
  EXPECT_EQ(player::ins->www->last_gift_received, 100);
}

TEST_F(GameServerTest, OnlyASuccessWithInfoZeroIsABan) {
  start_at_rank(1);
  // Another info, a missing success or an empty answer must each pass without the dialog.
  for (const char* answer : {R"({"success":true,"info":1})", R"({"success":false,"info":0})", ""}) {
    answers["getBannedUser"] = answer;
    poll();
    EXPECT_EQ(dialog(), "") << answer;
  }
  answers["getBannedUser"] = R"({"success":true,"info":0})";
  poll();
  EXPECT_EQ(dialog(), text("warning_okavo_ban", {"ann"}));
}

TEST_F(GameServerTest, AnotherAccountSendsNothingForThisSave) {
  start_at_rank(2);
  stand_in<LocalProfile>().switch_account("bob");
  // Drops what was sent so far, so that the check at the end sees only later calls.
  calls();

  // What runs by itself stays silent under the wrong account, while what the player asks for is
  // refused with a toast. Neither sends anything.
  okavo().Cloud_Save_Auto();
  okavo().Mail_Request();
  EXPECT_EQ(toast(), "");
  const auto get_code = [] {
    ui::ins->window->Open("win_okavoSave");
    dynamic_cast<ui_win_okavosave&>(*ui::ins->window->find("win_okavoSave")).original_save_clicked();
  };
  // The plus signs turn the lambdas into plain function pointers, which gives the list a single
  // element type.
  for (const auto& by_the_player :
       {+[] { okavo().Cloud_Save(true, false); }, +[] { okavo().Coupon_Request("A", true); }, +get_code}) {
    clear_toast();
    by_the_player();
    EXPECT_EQ(toast(), text("alert_addon_gpgs_wrongId"));
    EXPECT_EQ(dialog(), "");
  }
  wait(5);
  EXPECT_THAT(calls(), ElementsAre());
}

TEST_F(GameServerTest, TheAutomaticBackupIsSilentAndNeedsItsSettingARankAndAnAccount) {
  const auto backs_up = [&] {
    // The first look throws away older calls, so the second tells whether this backup has sent
    // anything.
    calls();
    okavo().Cloud_Save_Auto();
    settle();
    EXPECT_EQ(toast(), "");
    return !calls().empty();
  };
  // Each step changes one condition: rank 1 is too low and rank 2 is enough, then the setting goes
  // off and on again, and at last the account signs out.
  start_at_rank(1);
  EXPECT_FALSE(backs_up());
  player::ins->character->set_rank(2);
  EXPECT_TRUE(backs_up());
  addon::ins->setting->set_autosave(false);
  EXPECT_FALSE(backs_up());
  addon::ins->setting->set_autosave(true);
  stand_in<LocalProfile>().sign_out();
  EXPECT_FALSE(backs_up());
}

TEST_F(GameServerTest, OnlyAReadableSaveOfThisVersionOrOlderIsOffered) {
  start_at_rank(2);
  const std::string before = stored("player_data");
  const auto restore = [&](const std::string& detail) {
    answers["userDataRestore"] = fmt::format(R"({{"success":true,"detail":{}}})", detail);
    clear_toast();
    okavo().Cloud_Load("ann");
    settle();
  };
  // The detail may be of any JSON type. Arrays, strings that hold no save, null and a number all
  // have to end in the same toast.
  for (const char* junk : {"[]", R"([{"version":"1"}])", R"("c29tZXRoaW5n")", R"("!")", "null", "7"}) {
    restore(junk);
    EXPECT_EQ(toast(), text("alert_okavo_load_fail")) << junk;
  }
  restore(R"({"version":"99"})");
  EXPECT_EQ(toast(), text("alert_okavo_load_version", {99.0F, launch.build.Version}));
  EXPECT_EQ(dialog(), "");

  const Json vectors = Json::parse(fixture("cipher_vectors.json")).value();
  // Each of these encrypted saves has to be readable, which shows in the question naming its date.
  for (const Json& encrypted : vectors["restore_details"].elements()) {
    restore(encrypted["detail"].compact_text());
    EXPECT_EQ(dialog(), text("warning_okavo_load", {"07/04/2024 18:05:09"}));
    ui::ins->warning->Close();
  }
  // Neither a refused save nor an offer that was closed may touch what is stored.
  EXPECT_EQ(stored("player_data"), before);

  // A save of exactly the running version is still accepted, and its rank 9 replaces rank 2 after
  // agreeing.
  restore(fmt::format(R"({{"version":{},"character":{{"base":{{"rank":9}}}}}})", launch.build.Version));
  agree();
  EXPECT_EQ(player::ins->character->base_rank(), 9);
}

TEST_F(GameServerTest, TheSelfContainedTransportBuildsAndReadsItsOwnForms) {
  answers["echo"] = "heard";
  start_at_rank(0);
  std::string heard;
  Jorb::OvHttpsObject::Instance().post("echo", "{}", [&](int, const std::string& text) { heard = text; });
  wait(2);
  // The answer may still carry the padding of the cipher, which is taken off before comparing.
  EXPECT_EQ(without_padding(heard), "heard");
}

TEST_F(GameServerTest, TheTransportAnswersInOrderASecondApartWhateverACallbackDoes) {
  start_at_rank(0);
  std::vector<std::pair<int, double>> answered;
  const auto note = [&](int id, int /*status*/, const std::string& /*body*/) {
    answered.emplace_back(id, engine::world().time.elapsed);
    // The time is noted before throwing, so the list shows whether the later callbacks still run
    // after an exception.
    throw std::runtime_error("a careless callback");
  };
  auto& transport = Jorb::JorbHttpsObject::Instance();
  // The id is raised before use: the three requests get the largest int, then 0 and 1, so it has
  // to wrap to 0 instead of overflowing.
  transport.requestId = std::numeric_limits<int>::max() - 1;
  for (int i = 0; i < 3; ++i) transport.get("", note);
  wait(5);

  using testing::Key;
  ASSERT_THAT(answered, ElementsAre(Key(std::numeric_limits<int>::max()), Key(0), Key(1)));
  // The bound is slightly below one second to allow for rounding in the added frame times.
  for (int i = 1; i < 3; ++i) EXPECT_GE(answered[i].second - answered[i - 1].second, 0.999);
}

}  // namespace
}  // namespace reeflark
