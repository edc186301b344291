/*
 * Polls the clock servers for the time and a verdict on this version, then picks the current
 * events by that time. Once a player is loaded, update starts a poll whenever cooltime runs out.
 * IE_Connect tries the addresses in turn and ends in Set_Connected or Set_Disconnected, which keep
 * connected_, time_ and events in step.
 */
#include "online/addon_www.h"

#include <algorithm>

#include "core/main_hub.h"
#include "core/my_debug.h"
#include "core/refresher.h"
#include "data/data.h"
#include "data/data_events.h"
#include "engine/host/device.h"
#include "engine/net/web.h"
#include "engine/scene/world.h"
#include "engine/store/preferences.h"
#include "online/addon.h"
#include "online/addon_url.h"
#include "online/prompts.h"
#include "online/service_settings.h"
#include "online/wire/clock_reply.h"
#include "player/player.h"
#include "player/player_www.h"
#include "ui/ui.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

// Three decimals are always written, so version 1.2 asks for /google/1.200.php.
std::string version_page() { return fmt::format("/google/{:.3f}.php", Main::ins->BuildOptions.Version); }

}  // namespace

// Packs the date into decimal digits: 7 March 2024 gives 20240000 + 300 + 7 = 20240307, so later
// dates compare as greater.
int addon_www::date() const {
  const engine::DateTime today = engine::DateTime::from_unix(time_);
  return today.year * 10000 + today.month * 100 + today.day;
}

const data_events_element* addon_www::events_skin() const {
  // The member pointer serves as the predicate, so the first event with a currency set is taken.
  const auto found = std::ranges::find_if(events, &data_events_element::currency);
  return found == events.end() ? nullptr : *found;
}

const data_quest_element* addon_www::events_quest() const {
  const auto found = std::ranges::find_if(events, &data_events_element::quest);
  return found == events.end() ? nullptr : (*found)->quest;
}

std::string addon_www::url() const { return https_url(service_settings().servers.clock_host, "/app" + version_page()); }

std::string addon_www::url2() const {
  return https_url(service_settings().servers.clock_host_secondary, version_page());
}

void addon_www::update() {
  if (!player::isLoaded()) return;
  cooltime -= engine::delta_time();
  if (cooltime > 0) return;
  // The poll started below is answered later, so this works with nShowNoti as an earlier poll left
  // it.
  Show_New_App_Notice();
  Connect(false, true);
}

void addon_www::Connect(bool alert, bool refresh) { start_routine(IE_Connect(alert, refresh)); }

engine::Routine addon_www::IE_Connect(bool alert, bool refresh) {
  // Reset before the first wait; otherwise update would start another poll on every frame until
  // this one ended.
  cooltime = COOLTIME;
  const bool was_connected = connected_;
  // The address that worked last goes first. It is empty before the first success, and url() and
  // url2() are empty for hosts that are not set, hence the erase.
  std::vector<std::string> addresses = {url_lastSuccess, url(), url2()};
  std::erase(addresses, "");
  if (addresses.empty()) co_await engine::next_frame();

  engine::HttpResponse response;
  std::optional<ClockReply> reply;
  for (const std::string& address : addresses) {
    co_await engine::web().fetch({.url = address}, &response);
    // A response that arrives but cannot be parsed counts as a failure too, and the next address
    // is tried.
    if (response.ok()) reply = ClockReply::parse(response.body);
    if (!reply) continue;
    url_lastSuccess = address;
    break;
  }

  if (reply) {
    Set_Connected(reply->time, static_cast<UpdateState>(reply->state));
    nShowNoti = reply->notice.value_or(nShowNoti);
  } else {
    if (alert) prompts::complain("alert_www_connect");
    MyDebug::Log(response.ok() ? "No server told the time" : response.error);
    Set_Disconnected();
  }
  MyDebug::Log(url_lastSuccess);
  if ((connected_ != was_connected || refresh) && player::isLoaded()) Refresher::UI.raise();
}

void addon_www::Set_Connected(double server_time, UpdateState verdict) {
  connected_ = true;
  time_ = server_time;
  update_state_ = verdict;
  MyDebug::Log(fmt::format("Server time {:.3f}", time_));
  if (verdict == UpdateState::soft || verdict == UpdateState::hard) Show_Version_Dialog();
  // Refresh_Today reads time_, so it has to be set by now. A soft verdict shows the dialog and
  // still runs the events; a hard one leaves none.
  if (verdict == UpdateState::none || verdict == UpdateState::soft) Refresh_Today();
  if (verdict == UpdateState::hard) events.clear();
}

void addon_www::Set_Disconnected() {
  connected_ = false;
  // The next poll starts from url() again.
  url_lastSuccess.clear();
  time_ = kNoTime;
  events.clear();
}

void addon_www::Refresh_Today() {
  const std::chrono::sys_seconds now{std::chrono::seconds(engine::to_int64(time_))};
  events = data::ins->events->Get_element_byDate(now);
  if (!player::isLoaded()) return;
  player::ins->www->reward_hottime();
  player::ins->www->store_refill_auto();
}

void addon_www::Show_Version_Dialog() {
  // Set as soon as the dialog is shown, whatever the player answers, so later polls do not repeat
  // it.
  if (std::exchange(updateCanceled, true)) return;
  prompts::confirm("warning_addon_www_version", [] { addon::ins->url->Open_Market(); });
}

void addon_www::Show_New_App_Notice() {
  engine::Preferences& preferences = engine::preferences();
  // The stored value is the last notice number shown: with 4 stored, 4 stays quiet and 5 opens the
  // dialog. It is stored before the player answers, so cancelling counts as seen.
  if (nShowNoti <= 0 || preferences.get_int(KEY_NEW_WISP_NOTI) == nShowNoti) return;
  preferences.set_int(KEY_NEW_WISP_NOTI, nShowNoti);
  preferences.flush();
  prompts::confirm("warning_okavo_new_app", [this] { showSettingPopup(); });
}

void addon_www::showSettingPopup() { ui::ins->window->Open("win_okavoSave"); }

}  // namespace reeflark
