/*
 * Drives the video service in a cycle: initializing leads to a load, a loaded video can be shown,
 * and the end of a show starts the next load. The service answers through callbacks, so the
 * caller's actions are kept in members until OnShown picks one.
 */
#include "platform/ads/addon_ads_video.h"

#include "core/my_debug.h"
#include "core/refresher.h"
#include "devtools/godmod.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "online/addon.h"
#include "online/prompts.h"
#include "online/service_settings.h"
#include "platform/ads/addon_ads.h"

namespace reeflark {
namespace {

constexpr const char* kPlacement = "rewardedshow";

VideoAds& videos() { return engine::service<VideoAds>(); }

}  // namespace

bool addon_ads_video::IsAdReady() const { return videos().initialized() && _adLoaded; }

void addon_ads_video::Initialize() {
  if (videos().initialized() || !videos().supported()) return;
  videos().initialize(service_settings().ids.video_game, godmod::isGodmod(), *this, [this](const std::string& error) {
    if (!error.empty()) return MyDebug::Log("The video service did not start: " + error);
    MyDebug::Log("The video service has started");
    LoadAd();
  });
}

void addon_ads_video::LoadAd() {
  // Cleared first, so that IsAdReady stays false until the answer to this load arrives.
  _adLoaded = false;
  videos().load(kPlacement, *this, [this](const std::string& error) {
    _adLoaded = error.empty();
    MyDebug::Log(_adLoaded ? "A video has loaded" : "No video has loaded: " + error);
  });
}

bool addon_ads_video::Show(Action on_success, Action on_skipped, Action on_failed) {
  // A later call replaces these, so one set of actions is held at a time.
  OnShowSuccess = std::move(on_success);
  OnShowSkipped = std::move(on_skipped);
  OnShowFailed = std::move(on_failed);
  videos().show(kPlacement, *this, std::bind_front(&addon_ads_video::OnShown, this));
  // True says only that the service was asked; a show that fails is reported through OnShown as
  // unknown.
  return true;
}

void addon_ads_video::OnShown(VideoAds::Completion state) {
  using enum VideoAds::Completion;
  MyDebug::Log(fmt::format("The video has ended: {}", engine::enum_name(state)));
  if (state == skipped) prompts::complain("alert_ad_fail");
  if (state == unknown) engine::log_error("The video could not be shown");

  // This is a copy, so an action that calls Show again and replaces the members does not destroy
  // the function being run.
  const Action outcome = state == completed ? OnShowSuccess : (state == skipped ? OnShowSkipped : OnShowFailed);
  if (outcome) outcome();
  // Released here for each outcome, including one whose action is empty.
  addon::ins->ads->showing = false;
  Refresher::UI.raise();
  LoadAd();
}

}  // namespace reeflark
