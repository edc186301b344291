/*
 * Turns the plate between its two sides and writes the time. Set_timer_text only records which
 * side is wanted, and update eases the node towards it and swaps the canvases on the way.
 */
#include "world/places/special/prefab_place_special_001_time.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "ui/controls/hyper_text.h"

namespace reeflark {
namespace {

constexpr float kTurnRate = 3;

}  // namespace

ENGINE_COMPONENT(prefab_place_special_001_time) {
  type.field("text_time", &prefab_place_special_001_time::text_time)
      .field("front", &prefab_place_special_001_time::front)
      .field("back", &prefab_place_special_001_time::back)
      .field("rot_back", &prefab_place_special_001_time::rot_back);
}

void prefab_place_special_001_time::Set_timer_text(bool playing, int time) {
  // The clock also shows outside a game while there is time left to wait.
  showTime = playing || time > 0;
  text_time->set_text(stringFormat::sec_toTime(time, false));
}

void prefab_place_special_001_time::update() {
  engine::Vec3& angles = node().euler;
  angles = engine::lerp(angles, showTime ? rot_back : engine::Vec3(0), engine::delta_time() * kTurnRate);
  // Picks the nearer pose: at 100 degrees the back is 80 away and the front 100, so the back
  // shows. With the default rot_back the swap comes just past 90, when the plate is edge on.
  const bool turned = glm::distance(angles, rot_back) < glm::length(angles);
  front->set_active(!turned);
  back->set_active(turned);
}

}  // namespace reeflark
