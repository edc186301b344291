/*
 * Answers the game's requests for adverts locally, without displaying any. Loading succeeds or
 * fails by has_fill, and results go through answer_later() on behalf of the owner. Video playback
 * lasts from show() until end() is called, while interstitials and banners record their state on
 * the shared LocalMobileAds.
 */
#include "platform/local/local_ads.h"

#include "platform/stand_in.h"

namespace reeflark {
namespace {

std::string load_error(bool has_fill) { return has_fill ? "" : "No fill"; }

class CountedInterstitial : public MobileAds::Interstitial {
 public:
  bool can_show() const override { return !shown_; }
  void show() override {
    // An interstitial is used up by its first showing; another needs a new load.
    shown_ = true;
    ++stand_in<LocalMobileAds>().interstitials_shown;
  }

 private:
  bool shown_ = false;
};

class BlankBanner : public MobileAds::Banner {
 public:
  void set_visible(bool visible) override { stand_in<LocalMobileAds>().banner_visible = visible; }
};

}  // namespace

void LocalVideoAds::initialize(const std::string& /*game_id*/, bool test_mode, const engine::Object& owner, Done done) {
  in_test_mode = test_mode;
  answer_later(owner, [this, done = std::move(done)] {
    initialized_ = true;
    done("");
  });
}

void LocalVideoAds::load(const std::string& /*placement*/, const engine::Object& owner, Done done) {
  answer_later(owner, std::bind_front(std::move(done), load_error(has_fill)));
}

void LocalVideoAds::show(const std::string& /*placement*/, const engine::Object& owner,
                         std::function<void(Completion)> done) {
  viewer_ = &owner;
  done_ = std::move(done);
  on_playing.raise(true);
}

void LocalVideoAds::end(Completion how) {
  // Taking the callback out first means a second end() without a new show() does nothing.
  const auto done = std::exchange(done_, {});
  if (!done) return;
  // Playing is reported as over before the viewer gets the result.
  on_playing.raise(false);
  if (viewer_) answer_later(*viewer_, std::bind_front(done, how));
}

void LocalMobileAds::initialize(const engine::Object& owner, std::function<void()> done) {
  answer_later(owner, std::move(done));
}

void LocalMobileAds::load_interstitial(const std::string& /*unit*/, const engine::Object& owner,
                                       InterstitialLoaded done) {
  ++interstitials_requested;
  // The fill is decided at the time of the request, so changing has_fill before the answer arrives
  // has no effect on it. Without fill the callback gets a null advert.
  const auto advert = has_fill ? std::make_shared<CountedInterstitial>() : nullptr;
  answer_later(owner, std::bind_front(std::move(done), advert, load_error(has_fill)));
}

std::shared_ptr<MobileAds::Banner> LocalMobileAds::load_bottom_banner(const std::string& /*unit*/, int /*width*/,
                                                                      int /*height*/, const engine::Object& owner,
                                                                      BannerLoaded done) {
  answer_later(owner, std::bind_front(std::move(done), load_error(has_fill)));
  // The banner is handed back at once even without fill; only the callback tells of the failure.
  return std::make_shared<BlankBanner>();
}

}  // namespace reeflark
