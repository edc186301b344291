#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// The controls over the sea map. Each of its redraws ends with a tick, map open or not, so that every countdown of the
// interface is up to date the moment that anything changes.
class ui_map : public ui_view {
 public:
  // The panel is built on `layer`, which is off outside the map; this component's own node stays active.
  explicit ui_map(engine::Node& layer) : layer_(layer) {}

  engine::Node* Panel = nullptr;
  engine::Node* icon_left = nullptr;
  engine::Node* icon_right = nullptr;
  ui_button* button_portal_farm = nullptr;
  engine::Image* img_portal_farm = nullptr;
  engine::Node* img_portal_farm_glow = nullptr;
  HyperText* text_portal_farm_time = nullptr;
  ui_button* button_portal = nullptr;
  engine::Image* img_portal = nullptr;
  engine::Node* img_portal_glow = nullptr;

  void Refresh_UI() override;
  void Refresh_Sec() override;
  void Click_Portal_Farm();
  void Click_Portal();
  void update() override;

 private:
  void Build(kit::Ui root) override;

  engine::Node& layer_;
};

}  // namespace reeflark
