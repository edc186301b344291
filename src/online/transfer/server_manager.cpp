/*
 * Sends a trimmed and converted copy of the save to the transfer server and stores the code that
 * comes back. OriginalSave builds the record and posts it, and Read_Reply then either stores the
 * code or reports why there is none. PostRequest also keeps the callback in CurrentCallback, where
 * OnFailed finds it when the network manager raises its failure event. That event is hooked up in
 * wake, so wake has to run first.
 */
#include "online/transfer/server_manager.h"

#include "core/main_hub.h"
#include "core/my_debug.h"
#include "core/stored_guid.h"
#include "data/mapping/csv_mapping_loader.h"
#include "devtools/godmod.h"
#include "engine/json/indented_text.h"
#include "engine/store/preferences.h"
#include "online/addon.h"
#include "online/prompts.h"
#include "online/service_settings.h"
#include "online/transfer/server_converter.h"
#include "online/wire/game_form.h"
#include "platform/social/addon_social.h"
#include "player/player.h"
#include "player/player_setting.h"
#include "ui/ui.h"
#include "ui/ui_warning.h"

namespace reeflark {
namespace {

using engine::Json;

// Compared with the error code inside the reply's JSON, not with the HTTP status.
constexpr int kUnreadableSave = 1071;
constexpr int kBanned = 1064;
constexpr int kMaintenance = 503;

std::string transfer_url() {
  const ServiceSettings::Servers& servers = service_settings().servers;
  const bool development = Main::ins->BuildOptions.TesterMod || godmod::isGodmod();
  return https_url(development ? servers.transfer_host_development : servers.transfer_host, "/saveoriginal");
}

}  // namespace

void ServerManager::wake() {
  ComponentSingleton::wake();
  Network::NetworkManager::Instance().Failed.add(this, &ServerManager::OnFailed);
}

Json ServerManager::MakeRecord(std::string_view save_text) {
  Json record = json_object(save_text);
  // These parts do not travel. Mail is among them, so letters still in the box are not in the
  // record.
  for (const char* key : {"version", "savetime", "share_state", "mail", "currency_used", "setting"}) record.remove(key);
  if (record["www"].is_object()) record.edit("www").remove("gift");
  // The lists pair up by position: "currency" loses "cur_", "place" loses "place_".
  ServerConverter::SaveDataConverter(record, {"skin_rank", "place", "currency", "record", "mastery"},
                                     {"skin_", "place_", "cur_", "record_", "mastery_"});
  return record;
}

void ServerManager::OriginalSave(Callback callback) {
  Json request = Json().set("socialid", player::ins->setting->gpgs_id);
  // A mapping failure ends the attempt before anything is sent, and the callback then runs before
  // this method returns.
  try {
    request.set("record", MakeRecord(player::ins->json.save_text()));
  } catch (const MappingError& failure) {
    engine::log_error(failure.what());
    return callback(false, "save_failed", false);
  }
  PostRequest(transfer_url(), engine::indented_text(request),
              [callback](Network::Result result, const std::string& text) {
                if (result != Network::Result::Success) return callback(false, "connection_failed", false);
                Read_Reply(text, callback);
              });
}

void ServerManager::Read_Reply(const std::string& text, const Callback& callback) {
  const Json reply = json_object(text);
  // The result of ErrorCode becomes the `noti` flag. Code 503 opens a dialog and gives true, so
  // the caller stays quiet; a code without a case gives false, and the caller has to explain.
  if (!reply["success"].as_bool())
    return callback(false, "save_failed", ErrorCode(reply["error"]["code"].as_int(), ""));
  const std::string& code = reply["data"]["passwd"].as_string();
  // A success without a code counts as a failure, so an empty text does not replace a stored code.
  if (code.empty()) return callback(false, "save_failed", false);

  engine::preferences().set_string(KEY_ORIGINAL_CODE, code);
  engine::preferences().flush();
  // Either way the code is stored and the callback hears of success; only the message differs.
  prompts::complain(reply["data"]["save"].as_bool() ? "alert_okavo_save_success" : "ov_original_code_already");
  callback(true, text, false);
}

bool ServerManager::ErrorCode(int code, const std::string& str) {
  MyDebug::Log(fmt::format("[TEST] error code: {}", code));
  const TextArgs player_id = {addon::ins->social->id()};
  switch (code) {
    case kUnreadableSave: ui::ins->warning->Add("warning_okavo_original_error", "ok", [] {}); return true;
    case kBanned: prompts::quit_after("warning_okavo_ban", player_id); return true;
    // A text from the caller replaces the standard one. Read_Reply passes an empty text and so
    // gets "warning_okavo_server".
    case kMaintenance: prompts::quit_after(str.empty() ? "warning_okavo_server" : str, player_id); return true;
    default: return false;
  }
}

std::string ServerManager::GetOriginalCode() { return engine::preferences().get_string(KEY_ORIGINAL_CODE); }

std::string ServerManager::GetUUID() { return stored_guid(KEY_UUID); }

void ServerManager::PostRequest(std::string url, std::string jsonRequest, Network::NetworkDelegate callback) {
  CurrentCallback = callback;
  Network::NetworkManager::Instance().RequestAsync(std::move(url), std::move(jsonRequest), std::move(callback));
}

void ServerManager::OnFailed() {
  // The slot is emptied before the call, so a second failure event does not report the same
  // request again, and a request started inside the callback keeps its own entry.
  if (const auto callback = std::exchange(CurrentCallback, {}))
    callback(Network::Result::ConnectionError, "Network Error");
}

}  // namespace reeflark
