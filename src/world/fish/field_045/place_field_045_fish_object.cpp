/*
 * Drives one pooled fish through swimming, winding up and ramming, with cancelling as the way out.
 * It swims to random points in its box, and after enough arrivals spins in place and heads for the
 * angler. A hit costs one second and puts the node away at once, while a cancelled fish shrinks
 * first. Both ways end with the node inactive, which is how the spawner knows it as free, so
 * initialize has to reset what the last use left behind.
 */
#include "world/fish/field_045/place_field_045_fish_object.h"

#include <cmath>

#include "engine/render/touch_area.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "gameplay/game.h"
#include "presentation/sound.h"
#include "world/fish/attacker.h"
#include "world/fish/field_045/place_field_045_fish_spawner.h"

namespace reeflark {

using engine::Vec3;

ENGINE_COMPONENT(place_field_045_fish_object) {
  using T = place_field_045_fish_object;
  type.field("meshes", &T::meshes)
      .field("move_target", &T::move_target)
      .field("look_target", &T::look_target)
      .field("speed", &T::speed)
      .field("refresh_target_count_max", &T::refresh_target_count_max)
      .field("total_rotation_amount", &T::total_rotation_amount)
      .field("touch_counts_to_explode", &T::touch_counts_to_explode)
      .method("onTouched", &T::onTouched)
      .method("force_attack_cancelled", &T::force_attack_cancelled);
}

void place_field_045_fish_object::initialize(int type, Vec3 fish_spawn_pos, engine::Node& box) {
  cur_state = state::swim;
  show_only(meshes, type);
  move_target->set_world_position(fish_spawn_pos);
  // A cancelled fish went back to the pool shrunk.
  move_target->scale = Vec3(1);
  fish_float_box = box;
  refresh_target_count = 0;
  touch_count = 0;
  // Needs fish_float_box, so the box is stored first.
  pick_target();
  set_touchable(true);
  node().set_active(true);
}

void place_field_045_fish_object::onTouched() {
  // With touch_counts_to_explode at 3, taps one and two send a swimming fish to a new point and
  // the third cancels it.
  if (++touch_count < touch_counts_to_explode) return pick_target();
  force_attack_cancelled();
  set_touchable(false);
}

void place_field_045_fish_object::update() {
  // In the pool, and not yet put away by the spawner.
  if (!fish_float_box) return;
  switch (cur_state) {
    case state::swim: return swim();
    case state::prepare_attack: return spin();
    case state::attack_player: return ram();
    case state::attack_cancelled:
      if (shrink_away(*move_target)) node().set_active(false);
  }
}

void place_field_045_fish_object::swim() {
  constexpr float kSnapRange = 0.1F;
  // Both are children of this node, so their local positions compare exactly.
  const Vec3 target = look_target->position;
  Vec3& position = move_target->position;
  if (position != target) {
    face(look_target->world_position());
    // The snap makes position equal to target, so the exact comparison above can see the arrival
    // on the next update.
    position = glm::distance(position, target) < kSnapRange ? target : approach(position, target, speed);
    return;
  }
  pick_target();
  // Counts arrivals: with a maximum of 4, the first three lead on to another point and the fourth
  // starts the wind-up.
  if (++refresh_target_count < refresh_target_count_max) return;
  current_rotation_amount = 0;
  face(angler_position());
  cur_state = state::prepare_attack;
}

void place_field_045_fish_object::spin() {
  constexpr float kFullSpeed = 1200;
  constexpr float kSlowingDegrees = 360;
  const float remaining = total_rotation_amount - current_rotation_amount;
  if (remaining <= 1) cur_state = state::attack_player;
  // Full speed until the last 360 degrees, then in proportion to what is left: 180 remaining gives
  // 600 degrees a second. Slowing this way never quite reaches zero, which is why the test above
  // settles for 1 degree.
  const float turn = std::min(remaining / kSlowingDegrees, 1.0F) * kFullSpeed * engine::delta_time();
  move_target->euler.x += turn;
  current_rotation_amount += turn;
}

void place_field_045_fish_object::ram() {
  const Vec3 position = move_target->world_position();
  face(angler_position());
  // World positions are used here, unlike in swim, because the angler is not a child of this node.
  if (glm::distance(position, angler_position()) >= kHitRange) {
    return move_target->set_world_position(approach(position, angler_position(), speed));
  }
  if (auto* spawner = node().get_in_parents<place_field_045_fish_spawner>()) spawner->Play_Particle();
  sound::ins->Play_Sfx("sfx_wind_burn");
  game::ins->time_left -= 1;
  node().set_active(false);
  set_touchable(false);
}

void place_field_045_fish_object::pick_target() { look_target->set_world_position(random_point_in(*fish_float_box)); }

// Side on to the viewer, whatever the depth of the point.
void place_field_045_fish_object::face(Vec3 point) {
  const Vec3 way = point - move_target->world_position();
  // The yaw picks the side and the pitch tilts the nose. Taking the absolute x keeps the pitch
  // within 90 degrees either way, so a fish going left does not turn belly up: a way of (-1, 1)
  // gives yaw -90 and pitch -45.
  move_target->euler = {-glm::degrees(std::atan2(way.y, std::abs(way.x))), way.x < 0 ? -90 : 90, 0};
}

void place_field_045_fish_object::set_touchable(bool touchable) {
  // The search includes inactive nodes because initialize calls this before the node is switched
  // on, and ram after it is switched off.
  if (auto* area = node().get_in_children<engine::TouchArea>(engine::Inactive::include)) area->set_enabled(touchable);
}

}  // namespace reeflark
