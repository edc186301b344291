/*
 * Keeps the consent as an integer preference, 1 for yes, and holds IE_Check() at the window until
 * it is 1. IE_Check() does not look at the region itself; IsEURegion() is a separate question.
 */
#include "online/addon_eu_gdpr.h"

#include <algorithm>

#include "core/my_debug.h"
#include "engine/base/strings.h"
#include "engine/host/device.h"
#include "engine/store/preferences.h"
#include "online/views/ui_gdpr.h"
#include "ui/ui.h"

namespace reeflark {

bool addon_eu_gdpr::IsEURegion() const {
  const std::string_view region = engine::trim(engine::device().region);
  MyDebug::Log(region);
  return std::ranges::any_of(eu_countries, [&](std::string_view code) {
    MyDebug::Log(code);
    return code == region;
  });
}

bool addon_eu_gdpr::accepted() {
  // The first question stores a refusal, so the preference exists from then on.
  if (!engine::preferences().has(GDPR_PRF)) set_accepted(false);
  return engine::preferences().get_int(GDPR_PRF) == 1;
}

void addon_eu_gdpr::set_accepted(bool value) {
  engine::preferences().set_int(GDPR_PRF, value ? 1 : 0);
  engine::preferences().flush();
}

engine::Routine addon_eu_gdpr::IE_Check() {
  if (!accepted()) ui::ins->gdpr->node().set_active(true);
  while (!accepted()) co_await engine::next_frame();
  ui::ins->gdpr->node().set_active(false);
}

}  // namespace reeflark
