/*
 * Lays the map's controls over the chart and keeps them current at three paces. Refresh_UI follows
 * changes of the player's state, Refresh_Sec follows the tick that drives the farm portal's
 * countdown, and update checks the arrows against the camera's limits. Build fills the pointers
 * that all of these use. The map's own state says whether the portal is armed; Click_Portal
 * changes it and Refresh_UI reads it.
 */
#include "ui/map/ui_map.h"

#include "data/data.h"
#include "data/data_place.h"
#include "data/data_setting.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_farm.h"
#include "player/player_place.h"
#include "player/player_ship.h"
#include "presentation/cam.h"
#include "presentation/cameras/cam_map.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "world/map.h"
#include "world/map/map_chart.h"

namespace reeflark {
namespace {

constexpr float kPortalButton = 52;
constexpr float kPortalIcon = 38;
constexpr float kBottom = 24;
constexpr float kPanShare = 0.8F;  // of the screen, for each touch on an arrow
constexpr float kResting = 0.6F;   // the alpha of the portal's icon while it is not armed

// False as well while there is no camera yet, since refreshes also arrive with the map shut.
bool map_open() { return cam::ins && cam::ins->mode_now == cam::mode::map; }

// The sign of direction picks the side and turns the one arrow picture by 180 degrees for the
// left; its size scales the step, so -1 pans by -0.8 of the screen.
engine::Node* add_arrow(kit::Ui panel, std::string_view name, float direction) {
  const auto pan = [direction] { map_chart::pan(direction * kPanShare); };
  const kit::Ui arrow = panel.child(name).size(30, 48).at(direction < 0 ? At::left : At::right, 2).as_button(pan);
  // On its own plate, so that it reads as a control above the chart and not as part of a place it passes over.
  arrow.child("plate").plate(Look::hud).fill();
  const kit::Ui icon = arrow.icon("Icon/map/arrow", 26).at(At::center).tilt(direction < 0 ? 180 : 0);
  icon.node().add<kit::Sway>().pulse = 0.08F;
  return arrow;
}

struct PortalButton {
  ui_button* button;
  engine::Image* icon;
  engine::Node* glow;
};

// Children are added from back to front: glow, plate, shaded icon, bright icon.
PortalButton add_portal(kit::Ui panel, std::string_view name, At corner, std::string_view sprite, kit::Action click) {
  const auto button = panel.child(name).size(kPortalButton).at(corner, 2 * kit::kMargin, kBottom).as_button(click);
  const kit::Ui glow = button.icon("Icon/map/glow", kPortalButton * 1.7F).at(At::center);
  glow.node().add<kit::Sway>().spin = 30;
  button.child("plate").plate(Look::round, Tone::purple);
  // A half-transparent copy under the real icon, so that its shape still shows where the icon
  // above is faded or not yet filled.
  button.icon(sprite, kPortalIcon).at(At::center, 0, 1)->color = kit::kInk.with_alpha(0.5F);
  engine::Image* icon = button.icon(sprite, kPortalIcon).at(At::center, 0, 1);
  button.caption(name, kit::kBody.light().centered()).size(76, 16).at(At::bottom, 0, -16);
  return {button, icon, glow};
}

}  // namespace

void ui_map::Build(kit::Ui /*root*/) {
  // Has to be set within Build, because wake looks at it straight afterwards to decide whether to
  // subscribe.
  listen = kit::Listen::always;
  const kit::Ui panel = kit::Ui(layer_).child("overlay");
  Panel = panel;
  icon_left = add_arrow(panel, "map_left", -1);
  icon_right = add_arrow(panel, "map_right", 1);
  // The chart is given the arrows' nodes, so both must have been made by now.
  if (auto* chart = layer_.find("chart")->get<map_chart>()) chart->covers = {icon_left, icon_right};
  panel.text_button("map_close", "map_close", Tone::blue, [] { cam::ins->Set_Mod(cam::mode::main); })
      .size(140, 40)
      .at(At::bottom, 0, kBottom);

  const PortalButton jump =
      add_portal(panel, "map_portal", At::bottom_right, "Icon/map/portal", [this] { Click_Portal(); });
  button_portal = jump.button;
  img_portal = jump.icon;
  img_portal_glow = jump.glow;

  const PortalButton home =
      add_portal(panel, "map_portal_farm", At::bottom_left, "Icon/map/portal_farm", [this] { Click_Portal_Farm(); });
  button_portal_farm = home.button;
  img_portal_farm = home.icon;
  // Only the farm portal fills up like a clock; Refresh_Sec sets how far.
  img_portal_farm->fill = engine::Image::Fill::radial;
  img_portal_farm_glow = home.glow;
  text_portal_farm_time = kit::Ui(home.button->node())
                              .label("time", kit::kBody.light(kit::kSun).centered())
                              .size(76, 16)
                              .at(At::top, 0, -16);
}

void ui_map::Refresh_UI() {
  kit::show(Panel, map_open());
  kit::show(button_portal_farm, player::ins->place->farm().place->isInteractable());
  kit::show(button_portal, player::ins->character->base_rank() >= data::ins->setting->portal_rank);
  const bool armed = map::ins->state() == map::State::portal;
  img_portal->color.a = armed ? 1 : kResting;
  kit::show(img_portal_glow, armed);
  // Comes last, so that Refresh_Sec finds the panel and buttons up to date. Refresh_Sec must not
  // raise Refresher::UI in return, or the two would keep setting each other off.
  Refresher::Sec.raise();
}

void ui_map::Refresh_Sec() {
  if (!map_open()) return;
  const player_farm& farm = *player::ins->farm;
  const double left = farm.portal_time_left();
  kit::show(text_portal_farm_time, left > 0);
  if (left > 0) text_portal_farm_time->set_text(stringFormat::sec_toTime(engine::to_int(left), false));
  // With 30 s left of 120 the icon is 1 - 0.25 = 0.75 filled, and with nothing left it is full.
  img_portal_farm->fill_amount = 1 - engine::clamp01(float(left / farm.portal_time_cool()));
  kit::show(img_portal_farm_glow, farm.portal_isReady());
}

void ui_map::update() {
  // Apart from saving work, this keeps the camera from being asked for its limits while the panel
  // is off.
  if (!Panel->active()) return;
  kit::show(icon_left, !cam::ins->map->isMin());
  kit::show(icon_right, !cam::ins->map->isMax());
}

void ui_map::Click_Portal_Farm() {
  player_ship& ship = *player::ins->ship;
  // A ship that is already at the farm gets an alert instead of a jump.
  if (ship.isPlace(player::ins->place->farm().place)) return ui::ins->alert->alert("alert_map_portal_same", true);
  ship.Portal_farm();
}

void ui_map::Click_Portal() {
  // A second touch disarms the portal, without an alert. The button's look is left to Refresh_UI,
  // which derives it from this state.
  if (map::ins->state() == map::State::portal) return map::ins->set_state(map::State::normal);
  map::ins->set_state(map::State::portal);
  ui::ins->alert->alert("alert_map_portal_select", true);
}

}  // namespace reeflark
