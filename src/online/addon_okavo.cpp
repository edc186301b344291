/*
 * Talks to the game server about backups, coupons, mail, bans and notices. A request goes through
 * Call() to Post(), which files the caller's action in request_dict under the transport's id;
 * Result() decrypts the answer, and Result_Notice() finds the action and runs it. Notices take a
 * shorter way through Get() and are not decrypted. Handlers get a Json that does not exist when no
 * usable answer came, so they test that or the success field. update() polls for bans, mail and
 * notices, while saves, loads and coupons wait for a call.
 */
#include "online/addon_okavo.h"

#include "core/addon_setting.h"
#include "core/main_hub.h"
#include "core/my_debug.h"
#include "core/refresher.h"
#include "online/account.h"
#include "online/addon.h"
#include "online/addon_www.h"
#include "online/prompts.h"
#include "online/server_rewards.h"
#include "online/service_settings.h"
#include "online/transport/jorb_https_object.h"
#include "online/wire/game_form.h"
#include "online/wire/jorb_crypt.h"
#include "platform/social/addon_social.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_currency.h"
#include "player/player_setting.h"

namespace reeflark {
namespace {

using engine::Json;
using Jorb::JorbHttpsObject;
using JorbUtil::JorbCrypt;

constexpr int kOk = 200;

const ServiceSettings::Servers& servers() { return service_settings().servers; }
const std::string& okavoKey() { return servers().game_key; }
const std::string& SAVEKEY() { return servers().partner_save_key; }
std::string okavo_url() { return https_url(servers().game_host, "/"); }
std::string Notice_URL() { return https_url(servers().notice_host, "/notice.pf/serviceNotice/reefLark.json"); }

addon_social& social() { return *addon::ins->social; }
// The account written in the save, while social().id() is the one signed in. require_own_save()
// comes first wherever this one is sent.
const std::string& bound_id() { return player::ins->setting->gpgs_id; }
bool succeeded(const Json& answer) { return answer["success"].as_bool(); }

// This edition stores its saves as they are; older ones and the partner edition encrypted them once more.
std::string save_text_in(const Json& detail) {
  if (detail.is_object()) return detail.save_text();
  const std::string message = JorbCrypt::Base64Decoding(detail.as_string());
  // An empty result counts as a wrong key, and the next is tried. When neither fits,
  // offer_to_load() refuses the empty text as no save.
  for (const std::string& key : {SAVEKEY(), okavoKey()}) {
    std::string text = JorbCrypt::AESDecrypt256(message, key);
    if (!text.empty()) return text;
  }
  return {};
}

}  // namespace

void addon_okavo::wake() { Refresher::Initiate.add(this, &addon_okavo::Refresh_Init); }

void addon_okavo::on_quit() {
  // Asks for an existing transport only, so that quitting does not create one.
  if (JorbHttpsObject* transport = JorbHttpsObject::InstanceOrNull()) transport->Dispose();
}

void addon_okavo::update() {
  if (cooltime_now > 0) {
    cooltime_now -= engine::delta_time();
    return;
  }
  // The cooldown starts only after a poll, so while one of these conditions fails they are tested
  // again on the next update.
  if (!addon::ins->www->isConnected() || !social().isConnected()) return;
  if (!player::isLoaded() || player::ins->character->base_rank() <= 0) return;
  Ban_Request();
  Mail_Request();
  addon_okavo_notice::Connect();
  cooltime_now = COOLTIME;
  MyDebug::Log("Asked the game server for bans, mail and notices");
  Refresher::UI.raise();
}

void addon_okavo::Cloud_Save_Warn() {
  if (!account::require_player_build() || !account::require_sign_in(true)) return;
  if (!account::has_rank_to_upload()) return prompts::complain("alert_okavo_needRank");
  // Cloud_Save() repeats the checks, because the sign-in may have ended while the question was
  // open.
  prompts::confirm("warning_okavo_save", [this] { Cloud_Save(true, false); });
}

void addon_okavo::Cloud_Save_Auto() {
  // Tested by hand, since require_player_build() would show its message and require_sign_in()
  // would start signing in, and an automatic save must do neither.
  if (!addon::ins->setting->autosave() || Main::ins->BuildOptions.TesterMod) return;
  if (social().isConnected() && account::has_rank_to_upload()) Cloud_Save(false, false);
}

void addon_okavo::Cloud_Save(bool alert, bool /*show_interstitial_after_save*/) {
  if (!account::require_player_build() || !account::require_sign_in(alert) || !account::require_own_save(alert)) return;
  if (!account::has_rank_to_upload()) {
    if (alert) prompts::complain("alert_addon_gpgs_need_rank");
    return;
  }
  MyDebug::Log("OKAVO_SAVE:START");
  // Saving first brings the text that is sent below up to date.
  player::ins->Save();
  const Json request = Json().set("uid", bound_id()).set("data", json_object(player::ins->json.save_text()));
  Call_With_Overlay("userDataBackup", request, [alert](const Json& answer) {
    if (alert && !answer.exists()) prompts::complain("alert_okavo_save_fail");
    if (alert && succeeded(answer)) prompts::complain("alert_okavo_save_success");
  });
}

void addon_okavo::Cloud_Load_Warn(const std::string& user_id_to_load) { Cloud_Load(user_id_to_load); }

void addon_okavo::Cloud_Load(const std::string& user_id_to_load) {
  if (!account::require_sign_in(true)) return;
  Call_With_Overlay("userDataRestore", Json().set("uid", user_id_to_load), [](const Json& answer) {
    if (!succeeded(answer)) return prompts::complain("alert_okavo_load_fail");
    account::offer_to_load(save_text_in(answer["detail"]), "warning_okavo_load");
  });
}

void addon_okavo::Coupon_Request(const std::string& coupon, bool alert) {
  if (!account::require_player_build() || !account::require_sign_in(alert) || !account::require_own_save(alert)) return;
  const Json request = Json().set("coupon", coupon).set("userId", bound_id());
  Call_With_Overlay("confirmCoupon", request, [this, alert](const Json& answer) {
    if (succeeded(answer)) {
      player::ins->currency->Adds(rewards_from(answer["item"]), kWorldOrigin, true);
      // Offered because the last backup does not hold these rewards yet.
      Cloud_Save_Warn();
    } else if (alert && answer.exists()) {
      prompts::complain(fmt::format("okavo_coupon_detail_{}", answer["detail"].as_int()));
    }
  });
}

void addon_okavo::Mail_Request() {
  if (!account::require_own_save(false)) return MyDebug::Log("No mail: the save belongs to another account");
  Call("getMailList", Json().set("userId", bound_id()), [this](const Json& answer) {
    if (!answer.exists()) return MyDebug::Log("The mail list did not arrive");
    Confirm_Mail(answer["result"]);
  });
}

// Mail is added only once the server has deleted it, so none is paid twice. What one answer brings beyond the most
// that it may is left on the server, for the next poll.
void addon_okavo::Confirm_Mail(const Json& listed) {
  Json mails = Json::array();
  for (const Json& mail : listed.elements()) {
    if (mails.size() == kMostGiftsInOneAnswer) break;
    mails.append(mail);
  }
  Json ids = Json::array();
  // The ids come from the same shortened list that is paid out later, so the mails deleted and the
  // mails paid are the same.
  for (const Json& mail : mails.elements()) ids.append(mail["mailId"].as_string());
  if (ids.size() == 0) return;
  // The list is captured by value, since the answer comes after this call has ended.
  Call("confirmMail", Json().set("mailId", ids).set("isDel", true), [this, mails](const Json& answer) {
    if (!succeeded(answer)) return MyDebug::Log("The mail was not confirmed");
    for (const Json& mail : mails.elements()) mail_rewards(mail["item"], mail["message"].as_string());
    Refresher::UI.raise();
    Cloud_Save_Warn();
  });
}

void addon_okavo::Ban_Request() {
  if (!social().isConnected()) return;
  Call("getBannedUser", Json().set("userId", social().id()), [](const Json& answer) {
    // Only a successful answer with info 0 counts as a ban, so a failed or missing answer shuts
    // nobody out.
    if (succeeded(answer) && answer["info"].as_int() == 0) prompts::quit_after("warning_okavo_ban", {social().id()});
  });
}

void addon_okavo::Get_Notice(std::function<void(const Json&)> onNoticeReceiveSuccess,
                             std::function<void()> onNoticeReceiveFail) {
  if (!social().isConnected()) return;
  Get(Notice_URL(), [=](int status, const std::string& text) {
    if (status != kOk) {
      MyDebug::Log(fmt::format("Notice GET Failed, response code : {}", status));
      // This callback may be left empty; the one for success must be set.
      if (onNoticeReceiveFail) onNoticeReceiveFail();
    } else if (const Json document = json_object(text); document.exists()) {
      onNoticeReceiveSuccess(document);
    }
  });
}

void addon_okavo::Call(std::string_view funcName, const Json& request, Handler handler) {
  // The status is dropped, so handlers judge by the text alone: anything but a JSON object becomes
  // a Json that does not exist.
  Post(0, funcName, request.compact_text(),
       [handler = std::move(handler)](int /*status*/, const std::string& text) { handler(json_object(text)); });
}

void addon_okavo::Call_With_Overlay(std::string_view funcName, const Json& request, Handler handler) {
  prompts::begin_waiting();
  Call(funcName, request, [handler = std::move(handler)](const Json& answer) {
    // Taken down before the handler runs, as that may put up prompts of its own, and after
    // failures too.
    prompts::end_waiting();
    handler(answer);
  });
}

void addon_okavo::Post(int /*id*/, std::string_view funcName, const std::string& jsonStr, Action action) {
  const GameForm form{std::string(serviceName), std::string(funcName), jsonStr};
  const int id = JorbHttpsObject::Instance().post(okavo_url(), form.encode(okavoKey()),
                                                  std::bind_front(&addon_okavo::Result, this));
  // The action is filed after post() returns, so the transport must not answer from inside it:
  // Result_Notice() would find no entry and drop the answer.
  request_dict[id] = std::move(action);
  MyDebug::Log(fmt::format("Posting id {} for Action - {}", id, funcName));
}

void addon_okavo::Get(const std::string& url, Action action) {
  const int id = JorbHttpsObject::Instance().get(url, std::bind_front(&addon_okavo::Result_Notice, this));
  request_dict[id] = std::move(action);
}

void addon_okavo::Result(int id, int responseStatusCode, const std::string& resJson) {
  MyDebug::Log(fmt::format("Result() id : {}", id));
  if (responseStatusCode != kOk) MyDebug::Log(fmt::format("Wrong Response Status Code Error : {}", responseStatusCode));
  // Passed on whatever the status, as the waiting overlay comes down only when the action runs.
  Result_Notice(id, responseStatusCode, JorbCrypt::AESDecrypt256(resJson, okavoKey()));
}

void addon_okavo::Result_Notice(int id, int responseStatusCode, const std::string& resJson) {
  // The entry leaves the dictionary before its action runs, so the action may send new requests,
  // and a second answer with the same id finds nothing.
  if (const auto pending = request_dict.extract(id)) pending.mapped()(responseStatusCode, resJson);
}

}  // namespace reeflark
