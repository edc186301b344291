#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/handle.h"

namespace reeflark {

// The platform's banners and interstitials. Every answer comes on a later frame, and only while `owner` lives.
class MobileAds {
 public:
  class Interstitial {
   public:
    virtual ~Interstitial() = default;
    virtual bool can_show() const = 0;  // each shows once
    virtual void show() = 0;
  };

  class Banner {
   public:
    virtual ~Banner() = default;
    virtual void set_visible(bool visible) = 0;
  };

  // Told an advert, or none and why.
  using InterstitialLoaded = std::function<void(std::shared_ptr<Interstitial>, const std::string& error)>;
  // Told the empty text when the banner has something to show.
  using BannerLoaded = std::function<void(const std::string& error)>;

  virtual ~MobileAds() = default;

  virtual void initialize(const engine::Object& owner, std::function<void()> done) = 0;
  virtual void load_interstitial(const std::string& unit, const engine::Object& owner, InterstitialLoaded done) = 0;
  virtual std::shared_ptr<Banner> load_bottom_banner(const std::string& unit, int width, int height,
                                                     const engine::Object& owner, BannerLoaded done) = 0;
};

}  // namespace reeflark
