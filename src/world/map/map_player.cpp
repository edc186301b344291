#include "world/map/map_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "data/data_place.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/walk.h"
#include "gameplay/game.h"
#include "gameplay/game_sonar.h"
#include "player/player.h"
#include "player/player_ship.h"
#include "ui/controls/hyper_text.h"
#include "ui/kit/kit.h"
#include "world/map.h"
#include "world/map/prefab_map_place.h"

namespace reeflark {
namespace {

constexpr float kRingRadius = 25;  // as the template draws them
constexpr float kDotPitch = 7;
constexpr float kDotSize = 5;
constexpr int kMostDots = 1000;  // the longest way across the map takes some 550
// At rest the ship is drawn beside its place, so as not to hide it.
constexpr engine::Vec3 kBerth{-29, 2, 0};
constexpr float kBerthingRate = 6;
constexpr float kNameReach = 120;  // map units from the ship, within which a place's name may lie under it
constexpr float kNameGap = 3;      // pixels between the ship's halo and a name

// How far east the ship is drawn, at rest out at sea, so that its halo covers no place's name: the least way, east or
// west, in the halo's units.
float clear_of_names(const engine::Node& halo, engine::Vec2 at, float drawn_east) {
  const std::optional<engine::Placement> placement = engine::placement_of(halo);
  const engine::Rect& rect = *engine::Rect::of(halo);
  if (!placement || rect.extent().x <= 0 || !map::ins || !map::ins->parent_place) return 0;
  engine::Bounds area = placement->project(rect.bounds());
  const float pixels_per_unit = area.size().x / rect.extent().x;
  if (pixels_per_unit <= 0) return 0;
  area.min.x -= drawn_east * pixels_per_unit;
  area.max.x -= drawn_east * pixels_per_unit;

  std::vector<engine::Bounds> names;  // those in the halo's row
  for (const engine::Node* marker : map::ins->parent_place->children()) {
    const auto* place = marker->get<prefab_map_place>();
    if (!place || !place->text_name || !marker->active() || std::abs(marker->position.x - at.x) > kNameReach) continue;
    for (const HyperText* name : {place->text_name, place->text_name_disabled}) {
      const engine::Node& plate = *name->node().parent();
      const std::optional<engine::Placement> seen = plate.active() ? engine::placement_of(plate) : std::nullopt;
      if (!seen) continue;
      const engine::Bounds clear = seen->project(engine::Rect::of(plate)->bounds()).grown(kNameGap);
      if (clear.max.y > area.min.y && clear.min.y < area.max.y) names.push_back(clear);
    }
  }
  const auto is_clear = [&](float slide) {
    return std::ranges::none_of(names, [&](const engine::Bounds& name) {
      return name.max.x > area.min.x + slide && name.min.x < area.max.x + slide;
    });
  };
  float best = 0;
  if (!is_clear(0)) {
    best = std::numeric_limits<float>::infinity();
    for (const engine::Bounds& name : names) {
      for (const float slide : {name.min.x - area.max.x, name.max.x - area.min.x}) {
        if (std::abs(slide) < std::abs(best) && is_clear(slide)) best = slide;
      }
    }
  }
  return std::isfinite(best) ? best / pixels_per_unit : 0;
}

}  // namespace

ENGINE_COMPONENT(map_player) {
  type.field("marker", &map_player::marker)
      .field("hull", &map_player::hull)
      .field("obj_moving", &map_player::obj_moving)
      .field("transform_sonar", &map_player::transform_sonar)
      .field("img_reach", &map_player::img_reach)
      .field("animator", &map_player::animator);
}

void map_player::Build(kit::Ui /*root*/) {
  game_sonar::Refresh_Sonar.add(this, &map_player::Refresh_Sonar);
  halo_ = hull->find("halo");
}

void map_player::Refresh_Sonar() {
  if (!live()) return;
  Refresh_UI();
  animator->set_trigger("play");
}

void map_player::Refresh_UI() {
  img_reach->set_active(game::ins->sonar->isActive());
  img_reach->scale = engine::Vec3(player::ins->status.sonar_reach() / kRingRadius);
  transform_sonar->scale = engine::Vec3(player::ins->status.sonar_distance() / kRingRadius);
}

void map_player::late_update() {
  if (!player::isLoaded()) return;
  const player_ship& ship = *player::ins->ship;
  const engine::Vec2 pos_player = ship.position();
  marker->position = {pos_player, 0};
  engine::Vec3 berth = ship.place_now() ? kBerth : engine::Vec3(0);
  if (halo_ && !ship.place_now() && !ship.moving()) berth.x = clear_of_names(*halo_, pos_player, hull->position.x);
  hull->position = engine::lerp(hull->position, berth, engine::delta_time() * kBerthingRate);
  obj_moving->set_active(ship.moving());
  myLine->set_active(ship.moving());
  if (!ship.moving()) return;

  const engine::Vec2 pos_target = ship.place()->position;
  hull->scale.x = std::copysign(1.0F, pos_target.x - pos_player.x);
  draw_line(pos_player, pos_target);
}

// The dots are counted from the far end, so that they lie still and the ship eats them up. A way longer than the
// whole map, which no voyage sails, spreads the most dots that there may be over its length.
void map_player::draw_line(engine::Vec2 from, engine::Vec2 to) {
  const float length = glm::distance(from, to);
  const float pitch = std::max(kDotPitch, length / kMostDots);
  const auto count = size_t(std::clamp(engine::to_int(length / pitch), 0, kMostDots));
  while (dots_.size() < count) dots_.push_back(kit::Ui(*myLine).icon("Icon/map/dot", kDotSize).at(At::center));
  for (size_t i = 0; i < dots_.size(); ++i) {
    dots_[i]->set_active(i < count);
    if (i < count) dots_[i]->position = {engine::lerp(to, from, float(i + 1) * pitch / length), 0};
  }
}

}  // namespace reeflark
