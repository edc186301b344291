#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platform/ads/ad_interface.h"
#include "platform/ads/mobile_ads.h"

namespace reeflark {

// Holds at most one loaded interstitial.
class addon_admob_interstitial_impl : public ITolvarInterstitialAdInterface {
 public:
  std::shared_ptr<MobileAds::Interstitial> interstitial;
  MobileAds::InterstitialLoaded onAdLoadCallback;

  bool IsAdReady() const override { return interstitial && interstitial->can_show(); }
  void Initialize() override;
  bool Show(Action OnShowSuccess, Action OnShowSkipped, Action OnShowFailed) override;
  bool Show_If_Ready();
  void RequestAd();
};

// Full-screen adverts at a few pauses in play. Never for a new player, one who has removed them, or in China.
class addon_admob_interstitial : public engine::Component {
 public:
  static constexpr float COOLTIME = 420;

  float cooltime_now = 0;
  std::unique_ptr<addon_admob_interstitial_impl> ad_loader;  // none in the China build

  bool IsAdReady() const { return ad_loader && ad_loader->IsAdReady(); }
  void ShowInterstitial();
  void Debug_Force_Interstitial();

  void start() override;
  void update() override;
};

}  // namespace reeflark
