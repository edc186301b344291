/*
 * Scrolls the map camera along x: a drag moves the target, and the node glides after it. The
 * target is kept within limits taken from the edges of the visible background sheets, which are
 * measured again on each Refresher::UI while the camera is enabled.
 */
#include "presentation/cameras/cam_map.h"

#include <algorithm>

#include "core/refresher.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "player/player_ship.h"
#include "world/map/map_background.h"

namespace reeflark {

void cam_map::on_enable() {
  Refresher::UI.add(this, &cam_map::Refresh_UI);
  Refresh_UI();
  // It glides to the ship from where it was left, but never in from beyond the chart.
  Set_Target(node().position.x);
  node().position = cam_targetPos;
  pos_origin.reset();
  if (player::ins) Set_Target(player::ins->ship->position().x + kMapOrigin);
}

void cam_map::on_disable() { Refresher::UI.remove(*this); }

void cam_map::Refresh_UI() {
  // The sheets are gathered once; later calls read only their visibility and edges again.
  if (rects.empty() && rect_parent) {
    for (map_background* sheet : rect_parent->all_in_children<map_background>(engine::Inactive::include))
      rects.emplace_back(sheet);
  }
  std::vector<float> edges;
  for (const engine::Handle<map_background>& sheet : rects) {
    if (sheet && sheet->visible()) edges.insert(edges.end(), sheet->poses().begin(), sheet->poses().end());
  }
  // With no sheet visible the old limits stay, since an empty list has no minimum.
  if (edges.empty()) return;
  move_min = std::ranges::min(edges) - move_margin;
  move_max = std::ranges::max(edges) + move_margin;
}

// Should the limits ever cross, move_min wins, a case that std::clamp leaves undefined.
void cam_map::Set_Target(float x) { cam_targetPos.x = std::max(move_min, std::min(x, move_max)); }

void cam_map::update() {
  constexpr float kFollowRate = 10;
  node().position = engine::lerp(node().position, cam_targetPos, engine::delta_time() * kFollowRate);
  follow_drag();
  // Refresh_UI may have narrowed the limits since the target was set.
  Set_Target(cam_targetPos.x);
}

void cam_map::follow_drag() {
  const engine::Pointer* pointer = engine::input().first_held();
  if (!pointer) return pos_origin.reset();
  // A new press starts the measure afresh, so putting down another finger does not make the map
  // jump.
  if (!pos_origin || !engine::input().presses().empty()) pos_origin = pointer->position.x;
  const float dragged = (pointer->position.x - *pos_origin) / float(engine::device().screen_size.x);
  // The target moves against the finger, so the chart follows it. With move_speed at 10, a drag
  // over half the screen shifts it by 2.5.
  Set_Target(cam_targetPos.x - move_speed * dragged / 2);
  pos_origin = pointer->position.x;
}

}  // namespace reeflark
