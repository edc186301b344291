#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace reeflark {

// Holds start-up at the consent window where the law asks for one.
class addon_eu_gdpr : public engine::Component {
 public:
  static constexpr std::string_view GDPR_PRF = "addon_gdpr";
  static constexpr std::array<std::string_view, 28> eu_countries = {
      "GR", "NL", "DK", "DE", "LV", "RO", "LU", "LT", "MT", "BE", "BG", "SE", "ES", "SK",
      "SI", "IE", "EE", "GB", "AT", "IT", "CZ", "HR", "CY", "PT", "PL", "FR", "FI", "HU"};

  bool IsEURegion() const;
  bool accepted();
  void set_accepted(bool value);
  engine::Routine IE_Check();
};

}  // namespace reeflark
