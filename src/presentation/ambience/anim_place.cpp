/*
 * Takes the scenery through a cycle that is read from pos_target.x: before the centre it waits or
 * enters, on the centre it rests, and beyond it the scenery leaves until Reset starts over. The
 * target moves at a steady speed and the node glides after it. Growing comes before the way in,
 * and shrinking after the target's way out.
 */
#include "presentation/ambience/anim_place.h"

#include "core/refresher.h"
#include "data/data_place.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "gameplay/game.h"
#include "player/player.h"
#include "player/player_ship.h"

namespace reeflark {
namespace {

// Where there is no fishing, the scenery waits until the line is in.
bool ready_for(const data_place_element& place) {
  if (place.type == data_place::Type::field || place.type == data_place::Type::legend || !game::ins) return true;
  const game::state state = game::ins->state_now();
  return state == game::state::sleep || state == game::state::sleepToIdle || state == game::state::idle;
}

}  // namespace

ENGINE_COMPONENT(anim_place) {
  type.field("pos_start", &anim_place::pos_start)
      .field("pos_center", &anim_place::pos_center)
      .field("pos_end", &anim_place::pos_end)
      .field("speed_move", &anim_place::speed_move)
      .field("speed_scale", &anim_place::speed_scale);
}

void anim_place::wake() { Refresher::Initiate.add(this, &anim_place::Reset); }

void anim_place::Reset() {
  place_now = nullptr;
  node().position = pos_target = pos_start;
  node().scale = engine::Vec3(0);
}

void anim_place::update() {
  constexpr float kGlideRate = 2;
  // enter snaps the target onto pos_center, so on arrival both comparisons fail and the scenery
  // rests until the ship's place differs from place_now. Once the target is past the centre,
  // leaving runs to its end even if the ship turns back.
  if (pos_target.x < pos_center.x) {
    place_now ? enter() : await_arrival();
  } else if (pos_target.x > pos_center.x || place_now != player::ins->ship->place()) {
    leave();
  }
  // Closes a share of the gap each frame, 4% at 0.02 seconds, so the node trails the target and
  // slows as it nears.
  node().position = engine::lerp(node().position, pos_target, kGlideRate * engine::delta_time());
}

void anim_place::await_arrival() {
  const data_place_element* place = player::isLoaded() ? player::ins->ship->place_now() : nullptr;
  if (!place || !ready_for(*place)) return;
  // Reset only shrinks the old scenery to nothing; its node lives on until the next place replaces
  // it here.
  if (obj_place) obj_place->destroy();
  place_now = place;
  obj_place = engine::instantiate(place->prefab(), node());
}

void anim_place::enter() {
  if (scale_towards(1) < 1) return;
  pos_target.x += speed_move * engine::delta_time();
  if (pos_target.x >= pos_center.x) pos_target = pos_center;
}

void anim_place::leave() {
  if (pos_target.x < pos_end.x) {
    pos_target.x += speed_move * engine::delta_time();
    if (pos_target.x >= pos_end.x) pos_target = pos_end;
  } else if (scale_towards(0) <= 0) {
    Reset();
  }
}

float anim_place::scale_towards(float target) {
  node().scale = engine::Vec3(engine::move_towards(node().scale.x, target, speed_scale * engine::delta_time()));
  return node().scale.x;
}

}  // namespace reeflark
