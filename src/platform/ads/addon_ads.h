#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "platform/ads/ad_interface.h"

namespace reeflark {

// Rewarded videos: one at a time, and only while the server's clock is there to count them.
class addon_ads : public engine::Component {
 public:
  std::vector<std::unique_ptr<ITolvarInterstitialAdInterface>> ad_interfaces;
  bool showing = false;

  void Initialize();
  void Show(std::function<void()> onShowSuccess, bool rewardAnyway, bool showAlert);
  void setShowingFalse() { showing = false; }

  ITolvarInterstitialAdInterface* get_valid_ad() const;

  template <class Network>
  Network* get_interface_of() const {
    for (const auto& network : ad_interfaces) {
      if (auto* match = dynamic_cast<Network*>(network.get())) return match;
    }
    return nullptr;
  }

  void Debug_Show();
  void Debug_Video();

 private:
  engine::Routine IE_Show(std::function<void()> onShowSuccess, bool rewardAnyway, bool showAlert);
};

}  // namespace reeflark
