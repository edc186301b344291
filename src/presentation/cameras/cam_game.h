#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace reeflark {

// The fishing camera's rig: it glides between fixed viewpoints. Shakes and punches go to the rig's own node.
class cam_game : public engine::Component {
 public:
  enum class State { start, idle, fight_normal, fight_boss, fight_legend };

  std::vector<engine::Handle<engine::Node>> pos_cam;
  engine::Handle<engine::Node> pos_start, pos_idle, pos_fight_normal, pos_fight_boss, pos_fight_legend;
  engine::Handle<engine::Node> pos_target;
  bool pausePosLerp = false;

  void Set_Pos(engine::Handle<engine::Node> viewpoint);
  void Set_State(State state);
  void pausePositionLerp() { pausePosLerp = true; }
  void restartPositionLerp() { pausePosLerp = false; }

  void wake() override;
  void update() override;

 private:
  void approach_target(float share);
};

}  // namespace reeflark
