/*
 * Runs rewarded videos one at a time over a list of networks. Show wraps the reward so that it
 * also frees the showing flag, and IE_Show then waits for the server, picks a network and hands it
 * the outcomes. The flag must be released on each way out, or later requests would be refused.
 */
#include "platform/ads/addon_ads.h"

#include <algorithm>

#include "core/my_debug.h"
#include "online/addon.h"
#include "online/addon_www.h"
#include "online/prompts.h"
#include "platform/ads/addon_ads_video.h"
#include "player/player_www.h"

namespace reeflark {

void addon_ads::Initialize() {
  ad_interfaces.clear();
  ad_interfaces.push_back(std::make_unique<addon_ads_video>());
  for (const auto& network : ad_interfaces) network->Initialize();
}

// The order of the list is the order of preference. The pointer stays owned by the list, and is
// null when no network is ready.
ITolvarInterstitialAdInterface* addon_ads::get_valid_ad() const {
  const auto ready = std::ranges::find_if(ad_interfaces, &ITolvarInterstitialAdInterface::IsAdReady);
  return ready == ad_interfaces.end() ? nullptr : ready->get();
}

void addon_ads::Show(std::function<void()> onShowSuccess, bool rewardAnyway, bool showAlert) {
  const auto reward_and_finish = [this, reward = std::move(onShowSuccess)] {
    if (reward) reward();
    showing = false;
  };
  start_routine(IE_Show(reward_and_finish, rewardAnyway, showAlert));
}

engine::Routine addon_ads::IE_Show(std::function<void()> onShowSuccess, bool rewardAnyway, bool showAlert) {
  // A refused request leaves the flag alone, because it belongs to the show in progress.
  if (showing) {
    if (showAlert) prompts::complain("alert_pleaseWait");
    co_return;
  }
  // Set before the wait, so a second request made while connecting is refused too.
  showing = true;
  co_await addon::ins->www->IE_Connect(showAlert, false);

  const std::function<void()> give_up = [this] { setShowingFalse(); };
  // With rewardAnyway, a missing or failed video still pays out. A skipped video or a lost
  // connection does not.
  const std::function<void()> on_failure = rewardAnyway ? onShowSuccess : give_up;
  if (!player_www::connected()) {
    give_up();
  } else if (ITolvarInterstitialAdInterface* network = get_valid_ad()) {
    network->Show(onShowSuccess, give_up, on_failure);
  } else {
    on_failure();
  }
}

void addon_ads::Debug_Show() {
  MyDebug::Log(showing);
  Show([] { prompts::complain("ADS Done"); }, true, true);
}

void addon_ads::Debug_Video() {
  addon_ads_video* video = get_interface_of<addon_ads_video>();
  // Asks the network directly, past the showing flag and the server connection.
  if (!video) return MyDebug::Log("There is no video network");
  video->Show([] { prompts::complain("ADS Done"); }, {}, [] { prompts::complain("ADS ailed"); });
}

}  // namespace reeflark
