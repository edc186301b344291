/*
 * Moves the fishing cameras towards the position and angles of a chosen viewpoint node. The start
 * state jumps there at once; the others only change the target, and update closes in on it frame
 * by frame. A pause holds the glide but not the choice of target, so the cameras head for the
 * latest one when it ends.
 */
#include "presentation/cameras/cam_game.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace reeflark {

ENGINE_COMPONENT(cam_game) {
  type.field("pos_cam", &cam_game::pos_cam)
      .field("pos_start", &cam_game::pos_start)
      .field("pos_idle", &cam_game::pos_idle)
      .field("pos_fight_normal", &cam_game::pos_fight_normal)
      .field("pos_fight_boss", &cam_game::pos_fight_boss)
      .field("pos_fight_legend", &cam_game::pos_fight_legend)
      .method("Set_State", &cam_game::Set_State)
      .method("pausePositionLerp", &cam_game::pausePositionLerp)
      .method("restartPositionLerp", &cam_game::restartPositionLerp);
}

void cam_game::wake() { Set_Pos(pos_start); }

void cam_game::Set_Pos(engine::Handle<engine::Node> viewpoint) {
  pos_target = std::move(viewpoint);
  // A share of 1 is the whole way, so the cameras arrive at once, even while the glide is paused.
  approach_target(1);
}

void cam_game::Set_State(State state) {
  switch (state) {
    case State::start: Set_Pos(pos_start); break;
    case State::idle: pos_target = pos_idle; break;
    case State::fight_normal: pos_target = pos_fight_normal; break;
    case State::fight_boss: pos_target = pos_fight_boss; break;
    case State::fight_legend: pos_target = pos_fight_legend; break;
  }
}

void cam_game::update() {
  // The frame's seconds serve as the share: at 0.02 seconds the cameras cover 2% of what is left,
  // fast at first and then ever slower.
  if (!pausePosLerp) approach_target(engine::delta_time());
}

// The rig rests where the viewpoints' parent does, so their places compare as they are, and a shake of the rig's own
// node never leaks into the glide.
void cam_game::approach_target(float share) {
  if (!pos_target) return;
  for (const engine::Handle<engine::Node>& camera : pos_cam) {
    camera->position = engine::lerp(camera->position, pos_target->position, share);
    camera->euler = engine::lerp(camera->euler, pos_target->euler, share);
  }
}

}  // namespace reeflark
