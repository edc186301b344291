/*
 * Starts the advert service, loads a bottom banner on request, and switches the banner and the
 * camera's strip together.
 */
#include "platform/ads/addon_admob.h"

#include "core/my_debug.h"
#include "engine/scene/world.h"
#include "online/service_settings.h"
#include "presentation/cam.h"

namespace reeflark {
namespace {

constexpr int kBannerWidth = 320;
constexpr int kBannerHeight = 45;

}  // namespace

void addon_admob::Initialize() {
  engine::service<MobileAds>().initialize(*this, [] {});
}

void addon_admob::RequestBannerAd() {
  // The handle is kept at once, while the callback that arrives later only logs the outcome.
  banner = engine::service<MobileAds>().load_bottom_banner(
      service_settings().ids.banner_unit, kBannerWidth, kBannerHeight, *this,
      [](const std::string& error) { MyDebug::Log(error.empty() ? "OnAdLoaded" : error); });
}

void addon_admob::Set_Visible(bool visible) {
  // The camera is told even when no banner exists.
  if (cam::ins) cam::ins->Set_Admob(visible);
  if (banner) banner->set_visible(visible);
}

}  // namespace reeflark
