#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platform/ads/mobile_ads.h"

namespace reeflark {

// The banner at the bottom of the screen. The game never requests one, so showing it only reserves its strip.
class addon_admob : public engine::Component {
 public:
  std::shared_ptr<MobileAds::Banner> banner;

  void Initialize();
  void RequestBannerAd();
  void Show() { Set_Visible(true); }
  void Hide() { Set_Visible(false); }

 private:
  void Set_Visible(bool visible);
};

}  // namespace reeflark
