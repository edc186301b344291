#include "world/map/map_player.h"

#include <cmath>

#include "data/data_place.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "gameplay/game.h"
#include "gameplay/game_sonar.h"
#include "player/player.h"
#include "player/player_ship.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

constexpr float kRingRadius = 25;  // as the template draws them
constexpr float kDotPitch = 7;
constexpr float kDotSize = 5;
// At rest the ship is drawn beside its place, so as not to hide it.
constexpr engine::Vec3 kBerth{-29, 2, 0};
constexpr float kBerthingRate = 6;

}  // namespace

ENGINE_COMPONENT(map_player) {
  type.field("marker", &map_player::marker)
      .field("hull", &map_player::hull)
      .field("obj_moving", &map_player::obj_moving)
      .field("transform_sonar", &map_player::transform_sonar)
      .field("img_reach", &map_player::img_reach)
      .field("animator", &map_player::animator);
}

void map_player::Build(kit::Ui /*root*/) { game_sonar::Refresh_Sonar.add(this, &map_player::Refresh_Sonar); }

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
  const engine::Vec3 berth = ship.place_now() ? kBerth : engine::Vec3(0);
  hull->position = engine::lerp(hull->position, berth, engine::delta_time() * kBerthingRate);
  obj_moving->set_active(ship.moving());
  myLine->set_active(ship.moving());
  if (!ship.moving()) return;

  const engine::Vec2 pos_target = ship.place()->position;
  hull->scale.x = std::copysign(1.0F, pos_target.x - pos_player.x);
  draw_line(pos_player, pos_target);
}

// The dots are counted from the far end, so that they lie still and the ship eats them up.
void map_player::draw_line(engine::Vec2 from, engine::Vec2 to) {
  const float length = glm::distance(from, to);
  const auto count = size_t(engine::to_int(length / kDotPitch));
  while (dots_.size() < count) dots_.push_back(kit::Ui(*myLine).icon("Icon/map/dot", kDotSize).at(At::center));
  for (size_t i = 0; i < dots_.size(); ++i) {
    dots_[i]->set_active(i < count);
    if (i < count) dots_[i]->position = {engine::lerp(to, from, float(i + 1) * kDotPitch / length), 0};
  }
}

}  // namespace reeflark
