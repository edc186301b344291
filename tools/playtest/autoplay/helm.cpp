/*
 * Steers the ship toward a goal by choosing a leg and picking its end on the map. A journey by
 * portal takes two calls: the first sails to the entrance, and a later one, made from there, jumps
 * to the exit. No plan is kept in between, since next_leg() works it out again from the ship's
 * position.
 */
#include "playtest/autoplay/helm.h"

#include "data/data_place.h"
#include "player/player_ship.h"
#include "player/shortcuts.h"
#include "playtest/autoplay/chores.h"
#include "presentation/cam.h"
#include "presentation/cameras/cam_map.h"

namespace reeflark::playtest {
namespace {

using Place = const data_place_element*;

struct Leg {
  Place to;
  bool by_portal;
};

Place free_portal_nearest(engine::Vec2 point) {
  Place nearest = nullptr;
  for (Place place : data::ins->place->list) {
    if (!place->freePortal || !place->isInteractable()) continue;
    if (!nearest || glm::distance(point, place->position) < glm::distance(point, nearest->position)) nearest = place;
  }
  return nearest;
}

Leg next_leg(const data_place_element& goal) {
  constexpr float kJumpSeconds = 20;
  const player_ship& ship = *player::ins->ship;
  const Place here = ship.place_now();
  const Place entrance = here && here->freePortal ? here : free_portal_nearest(ship.position());
  const Place exit = free_portal_nearest(goal.position);
  // Sails straight there if no portal can be used or the base rank is too low for them.
  if (!entrance || !exit || base_rank() < balance().portal_rank) return {&goal, false};

  // The jump is counted as the distance sailed in 20 seconds. At speed 10 that is 200 units; with
  // 50 to the entrance and 100 from the exit, portals win only when the goal is more than 350
  // away.
  const float by_portal = glm::distance(ship.position(), entrance->position) + kJumpSeconds * ship.speed() +
                          glm::distance(exit->position, goal.position);
  if (glm::distance(ship.position(), goal.position) <= by_portal) return {&goal, false};
  return entrance == here ? Leg{exit, true} : Leg{entrance, false};
}

bool pick_on_the_map(Finger& finger, const Leg& leg) {
  constexpr int kMostPans = 60;
  constexpr float kInView = 100;  // map units from the middle of the screen
  const cam_map& view = *cam::ins->map;
  // Negative when the target lies to the left of the view. It is a lambda because each pan moves
  // the camera.
  const auto gap = [&] { return leg.to->position.x - (view.cam_targetPos.x - cam_map::kMapOrigin); };
  for (int pan = 0; pan < kMostPans && std::abs(gap()) > kInView; ++pan) {
    if (!finger.touch(gap() < 0 ? "map_left" : "map_right")) break;
  }
  finger.wait(0.6);
  if (!finger.find(leg.to->name + "/button")) {
    // It lies at the edge, or under an arrow.
    const engine::Vec2 screen(engine::device().screen_size);
    // Drags the map opposite to the gap, so that a target on the left moves toward the middle.
    finger.swipe(screen * engine::Vec2(0.5F, 0.85F), {screen.x * (gap() < 0 ? 0.3F : -0.3F), 0});
    finger.wait(0.6);
  }
  // The portal button has to be touched before the destination.
  if (leg.by_portal && !finger.touch("map_portal")) return false;
  return finger.touch_when_shown(leg.to->name + "/button");
}

}  // namespace

bool steer_for(Finger& finger, const data_place_element& goal) {
  const Leg leg = next_leg(goal);
  // A portal leg is exempt.
  if (player::ins->ship->place() == leg.to && !leg.by_portal) return false;
  close_page(finger);
  if (!finger.touch("top/place") || cam::ins->mode_now != cam::mode::map) return false;

  const bool picked = pick_on_the_map(finger, leg);
  // The map can still be open after a failed pick, and it would cover the sea.
  if (cam::ins->mode_now == cam::mode::map) finger.touch("map_close");
  return picked;
}

}  // namespace reeflark::playtest
