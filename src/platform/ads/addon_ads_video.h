#pragma once

#include "platform/ads/ad_interface.h"
#include "platform/ads/video_ads.h"

namespace reeflark {

// The rewarded-video network. It loads the next video after every show.
class addon_ads_video : public ITolvarInterstitialAdInterface {
 public:
  bool IsAdReady() const override;
  void Initialize() override;
  bool Show(Action on_success, Action on_skipped, Action on_failed) override;
  void LoadAd();
  void OnShown(VideoAds::Completion state);

 private:
  bool _adLoaded = false;
  Action OnShowSuccess;
  Action OnShowSkipped;
  Action OnShowFailed;
};

}  // namespace reeflark
