/*
 * Declares the component that calls named server functions with JSON and passes the replies to
 * callbacks. Callbacks come in two shapes: an Action takes the raw status and text, a Handler
 * takes a parsed answer. The notice member deals with gifts and comes back to Get_Notice through
 * the addon hub.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/json/json.h"
#include "engine/scene/component.h"
#include "online/addon_okavo_notice.h"

namespace reeflark {

// The client of the game server: cloud saves, coupons, mail, the ban check and notices.
class addon_okavo : public engine::Component {
 public:
  // The text is empty when the request failed.
  using Action = std::function<void(int status, const std::string& text)>;

  static constexpr std::string_view serviceName = "reefLark";
  // In seconds: 300 matches the five minutes between polls that server_rewards.h gives beside its
  // cap on gifts.
  static constexpr float COOLTIME = 300;

  addon_okavo_notice notice;
  float cooltime_now = 0;

  void Cloud_Save_Warn();
  void Cloud_Save_Auto();
  void Cloud_Save(bool alert, bool show_interstitial_after_save);
  void Cloud_Load_Warn(const std::string& user_id_to_load);
  void Cloud_Load(const std::string& user_id_to_load);
  void Coupon_Request(const std::string& coupon, bool alert);
  void Mail_Request();
  void Ban_Request();
  // The failure callback is empty by default, as when addon_okavo_notice::Connect passes only
  // parse_notice. Calling an empty std::function throws, so it has to be tested first.
  void Get_Notice(std::function<void(const engine::Json&)> onNoticeReceiveSuccess,
                  std::function<void()> onNoticeReceiveFail = {});

  void Post(int id, std::string_view funcName, const std::string& jsonStr, Action action);
  void Get(const std::string& url, Action action);
  void Result(int id, int responseStatusCode, const std::string& resJson);
  void Result_Notice(int id, int responseStatusCode, const std::string& resJson);

  void Refresh_Init() { cooltime_now = 0; }

  void wake() override;
  void update() override;
  void on_quit() override;

 private:
  // The answer does not exist when the request failed.
  using Handler = std::function<void(const engine::Json& answer)>;

  void Call(std::string_view funcName, const engine::Json& request, Handler handler);
  void Call_With_Overlay(std::string_view funcName, const engine::Json& request, Handler handler);
  void Confirm_Mail(const engine::Json& mails);

  std::map<int, Action> request_dict;
};

}  // namespace reeflark
