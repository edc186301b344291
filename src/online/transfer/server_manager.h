#pragma once

#include "core/singleton.h"
#include "engine/json/json.h"
#include "online/transfer/network_manager.h"

namespace reeflark {

// Hands a copy of the save to the game's new edition, and keeps the code with which the player claims it there.
class ServerManager : public ComponentSingleton<ServerManager> {
 public:
  // `noti` says that a dialog has already explained the failure.
  using Callback = std::function<void(bool result, const std::string& content, bool noti)>;

  static constexpr std::string_view kTypeName = "ServerManager";
  static constexpr std::string_view KEY_ORIGINAL_CODE = "KEY_ORIGINAL_CODE";
  static constexpr std::string_view KEY_UUID = "KEY_UUID";

  Network::NetworkDelegate CurrentCallback;

  void OriginalSave(Callback callback);
  // The save as the server wants it. Throws MappingError.
  static engine::Json MakeRecord(std::string_view save_text);
  static std::string GetOriginalCode();
  // Whether the code has a dialog.
  static bool ErrorCode(int code, const std::string& str);
  static std::string GetUUID();

  void PostRequest(std::string url, std::string jsonRequest, Network::NetworkDelegate callback);
  void OnFailed();

  void wake() override;

 private:
  static void Read_Reply(const std::string& text, const Callback& callback);
};

}  // namespace reeflark
