/*
 * Chooses the first scene by the name in Launch. An empty name gives the permission gate, which
 * loads the game later; any other name is looked up in a table of builders, and an unknown one
 * throws.
 */
#include "app/scene/first_scene.h"

#include <fmt/format.h>

#include "app/scene/game_scene.h"
#include "app/scene/interface.h"
#include "devtools/scenes/editor_map.h"
#include "devtools/scenes/play_test.h"
#include "devtools/scenes/small_tests.h"
#include "engine/scene/template.h"
#include "platform/permissions/jorbsample.h"
#include "platform/permissions/noti_popup.h"
#include "ui/kit/kit.h"

namespace reeflark {
namespace {

kit::Ui add_plain_screen(engine::Node& scene) {
  const kit::Ui canvas = add_lone_canvas(scene);
  canvas.wash("backdrop", kit::kInk);
  return canvas;
}

void build_gate(engine::Node& scene, const Launch& launch) {
  NotiPopup* notice = add_plain_screen(scene).add<NotiPopup>("notice");
  // Runs long after this function has returned, so launch must outlive the gate; Application keeps
  // it as a member.
  const auto load_game = [&launch] {
    engine::world().load_scene([&launch](engine::Node& next) { build_game_scene(next, launch); });
  };
  scene.add_child("gate").add<jorbsample>(load_game).panel_notipopup = notice;
}

template <class View>
void alone(engine::Node& scene, const Launch& /*launch*/) {
  // The tables come first, so that the view can count on them.
  build_data(scene);
  add_plain_screen(scene).add<View>("test");
}

template <class View>
void over_the_game(engine::Node& scene, const Launch& launch) {
  build_game_scene(scene, launch);
  // This canvas has order 40, which puts the test above the main layer at 20 and the global one at
  // 30.
  add_lone_canvas(scene).add<View>("test");
}

void blast(engine::Node& scene, const Launch& /*launch*/) {
  engine::instantiate_required("Prefab/test/force", scene);
  dev::words(add_lone_canvas(scene), "Press Q", kit::kDisplay).bottom(40, 60);
}

constexpr std::pair<std::string_view, void (*)(engine::Node&, const Launch&)> kTestScenes[] = {
    {"map", alone<editor_map>},
    {"fishing", alone<Play_Test>},
    {"buttons", alone<UI_Test>},
    {"force", blast},
    {"notice", over_the_game<TolvarNoticeTest>},
    {"parallel", over_the_game<TolvarParallelTest>},
};

}  // namespace

void build_first_scene(engine::Node& scene, const Launch& launch) {
  scene.name = launch.scene.empty() ? "gate" : launch.scene;
  if (launch.scene.empty()) return build_gate(scene, launch);
  // The command line offers test scenes to developer builds alone, but a Launch can also be filled
  // in by other code.
  if (!launch.build.Godmod) throw std::invalid_argument("only a developer build has test scenes");

  std::vector<std::string_view> names;
  for (const auto& [name, build] : kTestScenes) {
    if (name == launch.scene) return build(scene, launch);
    // Names pile up as the search fails, so the message lists the whole table: "fish" is answered
    // with map, fishing, buttons, force, notice, parallel.
    names.push_back(name);
  }
  throw std::invalid_argument(fmt::format("the test scenes are {}", fmt::join(names, ", ")));
}

}  // namespace reeflark
