#pragma once

#include <memory>
#include <optional>

#include "gameplay/game.h"
#include "ui/hud/center/level_band.h"
#include "ui/kit/kit.h"

namespace engine {
class Texture;
}

namespace reeflark {

// The gauge that fills while a cast is charged, with a marker at the level of the fish that bites.
class ui_center_charge : public ui_view {
 public:
  static constexpr float kHeight = 124;

  level_band band;

  void Refresh_UI() override;
  void update() override;

 private:
  void Build(kit::Ui root) override;
  void paint_ramp();
  void Refresh_UI_Pingpong();

  std::shared_ptr<engine::Texture> texture;
  engine::Image* img_charge = nullptr;
  HyperText* text_lvMax = nullptr;
  HyperText* text_lvMin = nullptr;
  engine::Node* trans_fishLv = nullptr;
  engine::Node* icon_isNew = nullptr;

  std::optional<game::state> state_now;
  bool painted_ = false;
  float swing_clock_ = 0;
  // Shares of the gauge's height.
  float fishLv = 0;
  float fishLv_target = 0;
};

}  // namespace reeflark
