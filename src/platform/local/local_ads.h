#pragma once

#include "engine/base/event.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/video_ads.h"

namespace reeflark {

// In place of a video, ui_video_card shows a short card and says how the player left it.
class LocalVideoAds : public VideoAds {
 public:
  using Interface = VideoAds;

  bool has_fill = true;
  bool in_test_mode = false;

  engine::Event<bool> on_playing;
  bool playing() const { return static_cast<bool>(done_); }
  void end(Completion how);

  bool supported() const override { return true; }
  bool initialized() const override { return initialized_; }
  void initialize(const std::string& game_id, bool test_mode, const engine::Object& owner, Done done) override;
  void load(const std::string& placement, const engine::Object& owner, Done done) override;
  void show(const std::string& placement, const engine::Object& owner, std::function<void(Completion)> done) override;

 private:
  bool initialized_ = false;
  engine::Handle<const engine::Object> viewer_;
  std::function<void(Completion)> done_;
};

// Has nothing to show unless a test says so, and then only counts.
class LocalMobileAds : public MobileAds {
 public:
  using Interface = MobileAds;

  bool has_fill = false;
  int interstitials_requested = 0;
  int interstitials_shown = 0;
  bool banner_visible = false;

  void initialize(const engine::Object& owner, std::function<void()> done) override;
  void load_interstitial(const std::string& unit, const engine::Object& owner, InterstitialLoaded done) override;
  std::shared_ptr<Banner> load_bottom_banner(const std::string& unit, int width, int height,
                                             const engine::Object& owner, BannerLoaded done) override;
};

}  // namespace reeflark
