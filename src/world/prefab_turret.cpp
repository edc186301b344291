/*
 * Turns the parts of a turret toward an aim point that trails its target. In each late_update a
 * target is chosen, look_targeter moves part of the way to it, and Set_Lookat turns one part in
 * yaw and the other in pitch toward the new aim.
 */
#include "world/prefab_turret.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "gameplay/game.h"
#include "player/player.h"
#include "world/fish/hooked_fish_point.h"

namespace reeflark {
namespace {

// The centre of the random gazes, relative to the turret. With a radius of 1 around it, their
// heights run from 0.2 to 2.2.
constexpr engine::Vec3 kRestingGaze{0, 1.2F, 1.2F};
constexpr float kShortestLook = 2;
constexpr float kLongestLook = 5;
constexpr float kAimRate = 3;

// Each part of the gun turns about one axis alone, so each works out only its own angle of those that turn its +z
// toward the point (as engine::euler_toward gives them): the other takes as long again, and would be thrown away.
float yaw_toward(const engine::Node& part, engine::Vec3 point) {
  const engine::Vec3 direction = point - part.world_position();
  return glm::degrees(std::atan2(direction.x, direction.z));
}

float pitch_toward(const engine::Node& part, engine::Vec3 point) {
  const engine::Vec3 direction = point - part.world_position();
  // Up is a negative pitch: a point one unit above and one ahead gives -45 degrees.
  return glm::degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z)));
}

}  // namespace

ENGINE_COMPONENT(prefab_turret) {
  type.field("animator", &prefab_turret::animator)
      .field("look_targeter", &prefab_turret::look_targeter)
      .field("trans_hor", &prefab_turret::trans_hor)
      .field("trans_ver", &prefab_turret::trans_ver);
}

void prefab_turret::wake() {
  if (look_targeter) look_target_pos = look_targeter->position;
}

void prefab_turret::Anim_Play(std::string_view trigger) {
  if (animator) animator->set_trigger(trigger);
}

void prefab_turret::Anim_activate(bool active) {
  if (animator) animator->set_bool("activated", active);
}

engine::Vec3 prefab_turret::Get_random_pos() {
  engine::Random& random = engine::world().visual_random;
  // Draws from a cube until the point lies in the unit ball, which keeps the spread even. A corner
  // such as (1, 1, 1) has a squared length of 3 and is drawn again.
  while (true) {
    const engine::Vec3 point{random.range(-1.0F, 1.0F), random.range(-1.0F, 1.0F), random.range(-1.0F, 1.0F)};
    if (glm::dot(point, point) <= 1) return point + kRestingGaze;
  }
}

void prefab_turret::Set_Lookat(engine::Vec3 target_pos) {
  if (trans_hor) {
    const float base_yaw = trans_hor->parent()->world_euler().y;
    // The angle found is in world space but euler is relative to the parent: under a parent turned
    // by 90, a yaw of 120 is stored as 30.
    trans_hor->euler.y = yaw_toward(*trans_hor, target_pos) - base_yaw;
  }
  if (trans_ver) trans_ver->euler.x = pitch_toward(*trans_ver, target_pos);
}

void prefab_turret::late_update() {
  if (!player::isLoaded() || !look_targeter) return;

  if (wait_time <= 0) {
    wait_time = engine::world().visual_random.range(kShortestLook, kLongestLook);
    look_target_pos = node().world_position() + Get_random_pos();
  } else if (game::ins->state_now() == game::state::fight) {
    // The wait does not run down in a fight, so the look about resumes afterwards with the time
    // that was left.
    look_target_pos = hooked_fish_point(&prefab_fish::pos_hit);
  } else {
    wait_time -= engine::delta_time();
  }
  // At 60 frames a second the factor is 3 / 60, so the aim covers a twentieth of the remaining
  // distance in a frame and slows as it nears.
  const engine::Vec3 aim =
      engine::lerp(look_targeter->world_position(), look_target_pos, engine::delta_time() * kAimRate);
  look_targeter->set_world_position(aim);
  Set_Lookat(aim);
}

}  // namespace reeflark
