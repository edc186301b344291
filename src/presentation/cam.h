#pragma once

#include <string_view>
#include <vector>

#include "core/hub.h"
#include "engine/scene/node.h"

namespace engine {
class Camera;
class Raycaster;
}  // namespace engine

namespace reeflark {

class cam_game;
class cam_map;

// The one switch of what the player sees and what can be touched.
class cam : public Hub<cam> {
 public:
  enum class mode { main, map, preview, cutscene, screensaver_uiOnly, screensaver_hideAll };

  engine::Node* main = nullptr;
  engine::Node* mainUI = nullptr;
  engine::Node* globalUI = nullptr;
  engine::Node* ScreenSaver = nullptr;
  engine::Node* effectUI = nullptr;
  engine::Node* mapUI = nullptr;  // shown with the map's rig
  engine::Raycaster* ray_main = nullptr;
  engine::Raycaster* ray_map = nullptr;
  engine::Raycaster* ray_global = nullptr;
  cam_game* game = nullptr;
  cam_map* map = nullptr;
  engine::Node* map_place_icon_holder = nullptr;
  engine::Camera* main_camera = nullptr;  // for finding a point of the fishing scene on the screen

  mode mode_now = mode::main;

  void Set_Mod(mode mode_target);
  void Set_Mod(int no) { Set_Mod(static_cast<mode>(no)); }
  void Set_Mod(std::string_view st);
  // Between the map and the main view.
  void Set_Mod() { Set_Mod(mode_now == mode::map ? mode::main : mode::map); }

  void Activate_Map_Icons();
  void Deactivate_Map_Icons();
  std::vector<engine::Handle<engine::Node>> sort_place_icons_by_distance() const;

  // Reserves or releases the banner's strip at the bottom of the screen.
  void Set_Admob(bool isAcitve);
  static float dpToPx(int dp);

 protected:
  void wake_hub() override;

 private:
  engine::Routine IE_Reveal_Map_Icons();

  engine::RoutineHandle reveal_;
};

}  // namespace reeflark
