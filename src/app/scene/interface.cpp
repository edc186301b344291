#include "app/scene/interface.h"

#include "app/scene/game_scene.h"
#include "engine/scene/template.h"
#include "engine/widgets/canvas.h"
#include "ui/controls/screen_fit.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_effect.h"
#include "ui/ui_fish_dmg.h"
#include "ui/ui_global_tab.h"
#include "ui/ui_loading.h"
#include "ui/ui_popup.h"
#include "ui/ui_start.h"
#include "ui/ui_warning.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

// Damage numbers stay behind the HUD. Flying icons pass in front of the popups that pay them, and those from the sea
// over the HUD they fly to, but beneath the popups and windows.
constexpr int kNumbersOrder = 10;
constexpr int kMainOrder = 20;
constexpr int kSeaIconsOrder = 25;
constexpr int kGlobalOrder = 30;
constexpr int kIconsOrder = 40;

engine::Node& add_canvas(engine::Node& parent, std::string name, int order) {
  engine::Node& node = parent.add_child(std::move(name));
  node.add<engine::Rect>();
  node.add<engine::Canvas>().order = order;
  return node;
}

kit::Ui add_hud(ui& root, const kit::Ui& canvas) {
  const kit::Made<engine::Group> hud = canvas.add<engine::Group>("hud");
  hud.node().add<ui_safearea_topbottom>();
  root.huds.push_back(hud);
  return hud;
}

// One line for each piece that fills the layers.
void fill_layers(const InterfaceLayers& layers, const Launch& launch) {
  // The heads-up display.
  build_hud(layers);

  build_bottom_bar(layers);
  build_windows(layers);

  // Online views and developer tools.
  add_online_views(layers);
  add_developer_views(layers, launch);
}

}  // namespace

kit::Ui add_lone_canvas(engine::Node& scene) {
  const kit::Ui canvas(add_canvas(scene, "canvas", kIconsOrder));
  canvas.node().add<engine::CanvasRaycaster>();
  return canvas;
}

// The services sit on the root itself, so that their routines go on while a view mode hides their layers.
void build_interface(engine::Node& scene, const Launch& launch) {
  engine::Node& node = scene.add_child("ui");
  ui& root = node.add<ui>();
  node.add<DragThresholdInitializer>().dragThresholdCM = 0.15F;

  root.effectUI = &node.add_child("effectUI");
  root.fishDmg = &node.add<ui_fishDmg>(add_canvas(*root.effectUI, "numbers", kNumbersOrder));
  engine::Node& sea_icons = add_canvas(*root.effectUI, "sea_icons", kSeaIconsOrder);
  root.effect = &node.add<ui_effect>(add_canvas(*root.effectUI, "icons", kIconsOrder), sea_icons);
  root.mainUI = &add_canvas(node, "mainUI", kMainOrder);
  root.ray_main = &root.mainUI->add<engine::CanvasRaycaster>();
  root.globalUI = &add_canvas(node, "globalUI", kGlobalOrder);
  root.ray_global = &root.globalUI->add<engine::CanvasRaycaster>();
  root.tab_bottom = &node.add<ui_global_tab>();

  const kit::Ui global(*root.globalUI);
  const kit::Ui global_hud = add_hud(root, global);
  root.start_screen = global.add<ui_start>("title").hidden();
  root.start_screen->add<ui_safearea_topbottom>();
  const kit::Made<ui_win> windows = global.add<ui_win>("windows");
  root.window = windows;
  windows->canvasGroup = &windows.node().add<engine::Group>();
  root.popup = &node.add<ui_popup>(global.child("popups").node());
  const kit::Ui overlay = global.child("overlay");
  root.warning = &node.add<ui_warning>(global.node());
  root.loading = &node.add<ui_loading>(global.node());
  root.alert = &node.add<ui_alert>(global.node());
  // On the root, so that its key works in every view mode, over everything else.
  engine::instantiate_required("Prefab/cutscene/credit_roll", node);

  fill_layers({root, add_hud(root, *root.mainUI), global_hud, windows, overlay}, launch);
}

}  // namespace reeflark
