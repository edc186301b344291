#pragma once

#include "core/hub.h"
#include "engine/base/math.h"

namespace engine {
class Group;
class Raycaster;
}  // namespace engine

namespace reeflark {

class data_currency_element;
class data_item_element;
class data_relic_element;
class data_skin_element;
class ui_alert;
class ui_center;
class ui_effect;
class ui_fishDmg;
class ui_gdpr;
class ui_global_tab;
class ui_loading;
class ui_popup;
class ui_warning;
class ui_win;

// The root through which the game reaches its interface.
class ui : public Hub<ui> {
 public:
  ui_global_tab* tab_bottom = nullptr;
  ui_center* center = nullptr;
  ui_win* window = nullptr;
  ui_popup* popup = nullptr;
  ui_alert* alert = nullptr;
  ui_effect* effect = nullptr;
  ui_fishDmg* fishDmg = nullptr;
  ui_loading* loading = nullptr;
  ui_warning* warning = nullptr;
  ui_gdpr* gdpr = nullptr;

  // The layers that the view modes switch.
  engine::Node* mainUI = nullptr;
  engine::Node* globalUI = nullptr;
  engine::Node* effectUI = nullptr;
  engine::Raycaster* ray_main = nullptr;
  engine::Raycaster* ray_global = nullptr;

  // What the three phases show: nothing, then the start screen, then the HUD.
  engine::Node* start_screen = nullptr;
  std::vector<engine::Group*> huds;

  void Initialized();
  void Set_Started(bool started);

  // `pos_start` is a point of the sea when `isWorldPos`, else of the interface (kit::point_of).
  static void Effect(const data_item_element* item, engine::Vec3 pos_start, bool isWorldPos);
  static void Effect(const data_skin_element* skin, engine::Vec3 pos_start, bool isWorldPos);
  static void Effect(const data_relic_element* relic, int num, engine::Vec3 pos_start, bool isWorldPos);
  static void Effect(const data_currency_element* currency, double num, engine::Vec3 pos_start, bool isWorldPos);
  static void FishDmg(double dmg, bool isCrit);

 private:
  void wake_hub() override;
  void show_phase();

  bool loaded_ = false;
  bool started_ = false;
};

}  // namespace reeflark
