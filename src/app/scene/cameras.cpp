/*
 * Builds the camera hub and links it to parts of the scene that other builders have made: the sky,
 * the interface and the map. It looks these up in the scene, so it has to run after them. A part
 * that is absent is passed over, and its links stay as they were.
 */
#include "app/scene/game_scene.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/widgets/canvas.h"
#include "presentation/ambience/ambient_controller.h"
#include "presentation/cam.h"
#include "presentation/cameras/cam_game.h"
#include "presentation/cameras/cam_map.h"
#include "presentation/cameras/cam_wideshot.h"
#include "ui/ui.h"

namespace reeflark {
namespace {

// Copies the pointers as they stand now; a layer that the interface replaced later would not reach
// the hub.
void link_interface(cam& hub, const ui& interface) {
  hub.mainUI = interface.mainUI;
  hub.globalUI = interface.globalUI;
  hub.effectUI = interface.effectUI;
  hub.ray_main = interface.ray_main;
  hub.ray_global = interface.ray_global;
}

void link_map(cam& hub, engine::Node& scene) {
  hub.mapUI = scene.find_descendant("mapUI");
  if (!hub.mapUI) return;
  hub.ray_map = hub.mapUI->get<engine::Raycaster>();
  hub.map_place_icon_holder = hub.mapUI->find_descendant("place_icons");
  // Needs hub.map, so the map rig has to be added before this function is called.
  hub.map->rect_parent = hub.mapUI;
}

}  // namespace

void build_cameras(engine::Node& scene, const Launch& launch) {
  engine::Node& node = scene.add_child("cam");
  cam& hub = node.add<cam>();

  const engine::Node& fishing = engine::instantiate_required("Prefab/camera/fishing", node);
  hub.game = fishing.get_in_children<cam_game>();
  hub.main_camera = fishing.get_in_children<engine::Camera>();
  // The node that carries the camera, which may lie deeper than the template's root.
  hub.main = &hub.main_camera->node();
  hub.ScreenSaver = &engine::instantiate_required("Prefab/camera/screensaver", node);
  hub.map = &node.add_child("map_rig", false).add<cam_map>();
  engine::instantiate_required("Prefab/camera/touch", node);

  if (auto* sky = scene.get_in_children<Ambient_Controller>()) sky->MainCam = hub.main_camera;
  if (const ui* interface = scene.get_in_children<ui>()) link_interface(hub, *interface);
  link_map(hub, scene);

  if (!launch.build.Godmod) return;
  // Hidden canvases are listed too, since one may be shown by the time the wide shot is taken.
  const std::vector<engine::Canvas*> canvases = scene.all_in_children<engine::Canvas>(engine::Inactive::include);
  node.add<cam_wideshot>().cams_toHide.assign(canvases.begin(), canvases.end());
}

}  // namespace reeflark
