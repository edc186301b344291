/*
 * Switches the whole view by a table whose rows say which layers show, which raycasters take
 * touches and how opaque the windows are. The Set_Mod overloads all end in the one that applies a
 * row. Entering the map also starts a routine that reveals the place icons, nearest first, and
 * each applied row stops a reveal still running. Apart from the modes, Set_Admob shrinks cameras
 * and canvases to leave a strip free at the bottom.
 */
#include "presentation/cam.h"

#include <fmt/core.h>

#include "core/refresher.h"
#include "data/data_place.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "gameplay/game.h"
#include "player/player.h"
#include "player/player_inven.h"
#include "player/player_ship.h"
#include "presentation/cameras/cam_map.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_win.h"
#include "world/map.h"

namespace reeflark {
namespace {

struct ModeRow {
  bool main, screensaver, main_ui, global_ui, effect_ui, map;
  bool ray_main, ray_global;
  float window_alpha;
};

constexpr bool on = true, off = false;
// The mode's number is the index, so the rows must keep the order of cam::mode. The enum sets the
// size: a mode added at the end without a row would get all false and an alpha of 0.
constexpr std::array<ModeRow, engine::enum_count<cam::mode>> kModes{{
    {on, off, on, on, on, off, on, on, 1},       // main
    {off, off, off, on, on, on, off, on, 1},     // map
    {on, off, off, on, on, off, on, on, 0},      // preview
    {off, off, off, off, on, off, off, off, 0},  // cutscene
    {off, on, on, on, on, off, on, on, 1},       // screensaver_uiOnly
    {off, on, off, off, off, off, off, off, 0},  // screensaver_hideAll
}};

void show(engine::Node* layer, bool shown) {
  if (layer) layer->set_active(shown);
}

void allow(engine::Raycaster* touches, bool allowed) {
  if (touches) touches->set_enabled(allowed);
}

void suggest_harbor_if_bag_is_full() {
  if (!player::isLoaded() || !player::ins->inven->isFull()) return;
  const data_place_element* bound_for = player::ins->ship->place();
  if (bound_for && bound_for->type == data_place::Type::harbor) return;
  ui::ins->alert->alert("alert_tip_move_harbor", ui_alert::kTipTime, false);
}

}  // namespace

void cam::wake_hub() { Set_Mod(mode::main); }

void cam::Set_Mod(mode mode_target) {
  mode_now = mode_target;
  // The int overload casts without a check, so the number may lie outside the table. A negative
  // one becomes a huge size_t and fails the same test.
  if (const auto number = size_t(mode_target); number < kModes.size()) {
    const ModeRow& row = kModes[number];
    show(main, row.main);
    show(ScreenSaver, row.screensaver);
    show(mainUI, row.main_ui);
    show(globalUI, row.global_ui);
    show(effectUI, row.effect_ui);
    show(mapUI, row.map);
    show(&map->node(), row.map);
    row.map ? Activate_Map_Icons() : Deactivate_Map_Icons();
    if (row.map && reeflark::map::ins) reeflark::map::ins->set_state(reeflark::map::State::normal);
    allow(ray_main, row.ray_main);
    allow(ray_global, row.ray_global);
    allow(ray_map, row.map);
    if (ui::ins) ui::ins->window->canvasGroup->alpha = row.window_alpha;
    if (row.map) suggest_harbor_if_bag_is_full();
  }
  // Raised last, so that listeners such as Ambient_Controller find the new mode_now and the layers
  // already switched.
  if (reeflark::game::ins && reeflark::game::ins->started()) Refresher::UI.raise();
}

void cam::Set_Mod(std::string_view st) {
  const std::optional<mode> named = engine::enum_from<mode>(st);
  if (!named) return engine::log_error(fmt::format("There is no view mode \"{}\"", st));
  Set_Mod(*named);
}

void cam::Activate_Map_Icons() {
  // Stops a running reveal and hides the icons first, so a second call starts afresh and two
  // routines never run at once.
  Deactivate_Map_Icons();
  if (map_place_icon_holder) reveal_ = start_routine(IE_Reveal_Map_Icons());
}

void cam::Deactivate_Map_Icons() {
  std::exchange(reveal_, {}).stop();
  if (!map_place_icon_holder) return;
  // Loops over a copy of the child list, so whatever an icon sets off when it is hidden cannot
  // upset the loop.
  for (engine::Node* icon : std::vector(map_place_icon_holder->children())) icon->set_active(false);
  map_place_icon_holder->set_active(false);
}

// A few at a time, so that opening the map does not wake every icon in one frame.
engine::Routine cam::IE_Reveal_Map_Icons() {
  constexpr int kGroup = 3;
  constexpr float kPause = 0.02F;
  map_place_icon_holder->set_active(true);
  int shown = 0;
  // The order is fixed when the reveal begins; a ship that moves during it changes nothing.
  for (const engine::Handle<engine::Node>& icon : sort_place_icons_by_distance()) {
    show(icon.get(), true);
    // Ten icons come as 3, 3, 3 and 1, with three pauses between them.
    if (++shown % kGroup == 0) co_await engine::seconds(kPause);
  }
}

// Compares the icons' own x and y with the ship's position, so the holder's children must be
// placed in the ship's map coordinates. The stable sort keeps icons at equal distance in their
// child order.
std::vector<engine::Handle<engine::Node>> cam::sort_place_icons_by_distance() const {
  const engine::Vec2 ship = player::ins->ship->position();
  std::vector<engine::Node*> icons = map_place_icon_holder->children();
  std::ranges::stable_sort(icons, {},
                           [&](const engine::Node* icon) { return glm::distance(ship, engine::Vec2(icon->position)); });
  return {icons.begin(), icons.end()};
}

// The strip is a share of the screen's height. At 320 dpi the banner's 50 dp are 100 pixels, which
// on a screen 2000 pixels high gives 0.05, and the cameras keep the upper 0.95. Passing false
// gives 0 and hands back the full height.
void cam::Set_Admob(bool isAcitve) {
  constexpr int kBannerHeight = 50;
  // The resolution setting scales only the render target, so it has no part in this share.
  const float strip = isAcitve ? dpToPx(kBannerHeight) / float(engine::device().screen_size.y) : 0;
  for (engine::Camera* camera : node().all_in_children<engine::Camera>(engine::Inactive::include)) {
    if (camera->node().name != "Camera_Admob") camera->viewport = {0, strip, 1, 1 - strip};
  }
  // Canvases are sought from the parent, one level above the cameras, so this node must have one.
  for (engine::Canvas* canvas : node().parent()->all_in_children<engine::Canvas>(engine::Inactive::include))
    canvas->bottom_strip = strip;
}

// One dp is one pixel at 160 dpi.
float cam::dpToPx(int dp) { return engine::device().dpi * float(dp) / 160; }

}  // namespace reeflark
