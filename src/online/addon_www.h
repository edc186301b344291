#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reeflark {

class data_events_element;
class data_quest_element;

// The server's clock, and its verdict on this version of the game.
class addon_www : public engine::Component {
 public:
  enum class UpdateState { none, soft, hard };

  static constexpr std::string_view KEY_NEW_WISP_NOTI = "KEY_NEW_WISP_NOTI";
  static constexpr float COOLTIME = 60;
  static constexpr double kNoTime = -62'135'596'800;  // 0001-01-01

  bool isConnected() const { return connected_; }
  // Unix seconds at the last poll: it does not run on between polls. kNoTime while not connected.
  double time() const { return time_; }
  int date() const;  // yyyymmdd in UTC
  UpdateState updateState() const { return update_state_; }

  std::vector<const data_events_element*> events;
  const data_events_element* events_skin() const;
  const data_quest_element* events_quest() const;

  bool updateCanceled = false;
  std::string url_lastSuccess;
  int nShowNoti = 0;
  float cooltime = 0;

  std::string url() const;
  std::string url2() const;

  void Connect(bool alert, bool refresh);
  engine::Routine IE_Connect(bool alert, bool refresh);
  void showSettingPopup();

  // The two ends of a poll.
  void Set_Connected(double server_time, UpdateState verdict = UpdateState::none);
  void Set_Disconnected();

  void update() override;

 private:
  void Show_Version_Dialog();
  void Show_New_App_Notice();
  void Refresh_Today();

  bool connected_ = false;
  double time_ = kNoTime;
  UpdateState update_state_ = UpdateState::none;
};

}  // namespace reeflark
