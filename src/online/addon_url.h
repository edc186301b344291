#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reeflark {

// Opens pages outside the game. Their addresses are in service_settings().links.
class addon_url : public engine::Component {
 public:
  static std::string Market_Url(const std::string& package_id) { return "market://details?id=" + package_id; }

  void Open(const std::string& url) const;
  void Open(const std::string& url_android, const std::string& /*url_ios*/) const { Open(url_android); }
  void Open_Okavo() const;
  void Open_Market() const;
};

}  // namespace reeflark
