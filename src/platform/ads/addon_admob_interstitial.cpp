/*
 * Keeps an interstitial loaded and decides who may see it. The component runs a cooldown and
 * requests another advert when none is ready, while the loader holds the advert and applies the
 * player checks at show time. A debug call goes round those checks.
 */
#include "platform/ads/addon_admob_interstitial.h"

#include "core/main_hub.h"
#include "core/my_debug.h"
#include "engine/scene/world.h"
#include "online/service_settings.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_setting.h"

namespace reeflark {
namespace {

constexpr int kFirstRankWithAdverts = 6;

// Until the player is loaded this is false but is_new_player is true, so a normal show is refused.
// Afterwards base rank 5 still counts as new and 6 does not.
bool adverts_removed() { return player::isLoaded() && player::ins->setting->removeAd; }
bool is_new_player() { return !player::isLoaded() || player::ins->character->base_rank() < kFirstRankWithAdverts; }

}  // namespace

void addon_admob_interstitial_impl::Initialize() {
  engine::service<MobileAds>().initialize(*this, [this] { RequestAd(); });
}

void addon_admob_interstitial_impl::RequestAd() {
  MyDebug::Log("Requesting an interstitial");
  const auto keep = [this](const std::shared_ptr<MobileAds::Interstitial>& advert, const std::string& error) {
    // A failed load leaves the advert held so far in place.
    if (!advert) return MyDebug::Log("Interstitial ad failed to load: " + error);
    interstitial = advert;
    if (onAdLoadCallback) onAdLoadCallback(advert, error);
  };
  engine::service<MobileAds>().load_interstitial(service_settings().ids.interstitial_unit, *this, keep);
}

// The actions are not called; the returned value is the answer a caller gets.
bool addon_admob_interstitial_impl::Show(Action /*OnShowSuccess*/, Action /*OnShowSkipped*/, Action /*OnShowFailed*/) {
  return !adverts_removed() && !is_new_player() && Show_If_Ready();
}

bool addon_admob_interstitial_impl::Show_If_Ready() {
  if (!IsAdReady()) {
    MyDebug::Log("Interstitial is not ready yet");
    return false;
  }
  interstitial->show();
  return true;
}

void addon_admob_interstitial::start() {
  // Returning here leaves ad_loader null, which the other methods test for.
  if (Main::ins->BuildOptions.China_Build) return;
  ad_loader = std::make_unique<addon_admob_interstitial_impl>();
  ad_loader->Initialize();
  cooltime_now = COOLTIME;
}

void addon_admob_interstitial::update() {
  if (!ad_loader || adverts_removed()) return;
  // The cooldown spaces out the readiness checks. It restarts at 420 seconds whether or not a
  // request was needed, so a failed load is not retried here until it has run out.
  if (cooltime_now > 0) {
    cooltime_now -= engine::delta_time();
    return;
  }
  // Leaves the cooldown spent, so the first frame after the player stops being new goes straight
  // to the check.
  if (is_new_player()) return;
  if (!ad_loader->IsAdReady()) ad_loader->RequestAd();
  cooltime_now = COOLTIME;
}

void addon_admob_interstitial::ShowInterstitial() {
  if (ad_loader) ad_loader->Show({}, {}, {});
}

void addon_admob_interstitial::Debug_Force_Interstitial() {
  if (ad_loader && !ad_loader->Show_If_Ready()) ad_loader->RequestAd();
}

}  // namespace reeflark
