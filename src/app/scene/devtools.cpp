/*
 * Adds the developer tools in two steps: the godmod component early in the scene, its views once
 * the interface layers exist. The tester watermark depends on a build flag of its own.
 */
#include "app/scene/game_scene.h"
#include "app/scene/interface.h"
#include "devtools/dev_controls.h"
#include "devtools/godmod.h"
#include "devtools/ui_godmod.h"
#include "ui/kit/kit.h"

namespace reeflark {

void build_devtools(engine::Node& scene) { scene.add_child("godmod").add<godmod>(); }

void add_developer_views(const InterfaceLayers& layers, const Launch& launch) {
  if (launch.build.TesterMod) {
    const kit::Type faint = kit::kName.light(kit::kSun.with_alpha(0.85F));
    dev::words(layers.overlay, "TESTER BUILD", faint).named("tester_watermark").at(At::left, 6, -166);
  }
  if (!launch.build.Godmod) return;
  layers.overlay.add<ui_godmod>("god");
  engine::Node& scene = engine::world().scene();
  // Finds the component that build_devtools added earlier in the same scene.
  scene.get_in_children<godmod>()->ui_addon = scene.find_descendant("chat_ticker");
}

}  // namespace reeflark
