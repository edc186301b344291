#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace reeflark {

class map_background;

// The sea map's viewpoint, which the player drags sideways. Its node's x is the map x in the middle of the screen,
// plus kMapOrigin.
class cam_map : public engine::Component {
 public:
  static constexpr float kMapOrigin = 1000;

  float move_speed = 360;
  float move_margin = -90;
  engine::Handle<engine::Node> rect_parent;  // the map's backgrounds lie below it
  engine::Vec3 cam_targetPos{0};
  float move_min = 0, move_max = 0;

  void Refresh_UI();
  void Set_Target(float x);
  bool isMin() const { return cam_targetPos.x <= move_min; }
  bool isMax() const { return cam_targetPos.x >= move_max; }

  void on_enable() override;
  void on_disable() override;
  void update() override;

 private:
  void follow_drag();

  std::vector<engine::Handle<map_background>> rects;
  std::optional<float> pos_origin;  // the pointer's x at the last step of a drag
};

}  // namespace reeflark
