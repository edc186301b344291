/*
 * Shows either the wait or the exchange rate, both rewritten on each Refresh_Sec.
 */
#include "world/places/special/prefab_place_special_002.h"

#include <fmt/core.h>

#include "data/data.h"
#include "data/data_place.h"
#include "data/data_setting.h"
#include "engine/scene/registry.h"
#include "ui/kit/kit.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_place_special_002) {
  type.field("place", &prefab_place_special_002::place)
      .field("text_time", &prefab_place_special_002::text_time)
      .field("text_ready", &prefab_place_special_002::text_ready)
      .method("Help", &prefab_place_special_002::Help);
}

void prefab_place_special_002::Refresh_Sec() {
  const std::string wait = countdown();
  // An empty countdown means charged, so exactly one of the two texts is meant to show at a time.
  kit::show(text_time.get(), !wait.empty());
  kit::show(text_ready.get(), wait.empty());
  text_time->set_text(wait);
  // A rate of 0.25 is written as 25, followed by a smaller percent sign.
  const float percent = data::ins->setting->place_special_002_rate() * 100;
  text_ready->set_text(fmt::format("{}<size=30>%</size>", engine::number_text(percent)));
}

}  // namespace reeflark
