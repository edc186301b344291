/*
 * Steps the camera through its two screensaver modes at presses of the moon button, and sways a
 * caption by a sine of the world's elapsed time.
 */
#include "ui/hud/top/screensaver.h"

#include <cmath>

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "presentation/cam.h"
#include "ui/kit/kit.h"

namespace reeflark {

ENGINE_COMPONENT(ui_screensaver_text_mover) {}

void ui_top_screensaver::Build(kit::Ui root) {
  listen = kit::Listen::never;
  root.icon_button("screensaver", "moon", Tone::navy, OnClick, 24).at(At::center);
}

// Any mode but screensaver_uiOnly, screensaver_hideAll included, leads to screensaver_uiOnly.
void ui_top_screensaver::OnClick() {
  const bool sea_hidden = cam::ins->mode_now == cam::mode::screensaver_uiOnly;
  cam::ins->Set_Mod(sea_hidden ? cam::mode::screensaver_hideAll : cam::mode::screensaver_uiOnly);
}

void ui_screensaver_text_mover::start() { initial_position = node().get_or_add<engine::Rect>().offset; }

// The offset is worked out from the starting one each frame, so errors do not add up. The sine
// keeps it within 60 either way, and a full swing takes about 6.28 of elapsed time.
void ui_screensaver_text_mover::update() {
  // Below the middle of the screen, where the bird does not fly.
  constexpr double kDrift = 60;
  const auto lift = static_cast<float>(kDrift * std::sin(engine::world().time.elapsed));
  engine::Rect::of(node())->offset = initial_position + engine::Vec2(0, lift);
}

}  // namespace reeflark
