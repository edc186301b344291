/*
 * Every page goes out through the device's on_open_url event; the two-address overload used here
 * ignores its second, empty address.
 */
#include "online/addon_url.h"

#include "engine/host/device.h"
#include "online/service_settings.h"

namespace reeflark {

void addon_url::Open(const std::string& url) const { engine::device().on_open_url.raise(url); }

void addon_url::Open_Okavo() const { Open(service_settings().links.maker_page, {}); }

void addon_url::Open_Market() const { Open(Market_Url(service_settings().links.package_id), {}); }

}  // namespace reeflark
