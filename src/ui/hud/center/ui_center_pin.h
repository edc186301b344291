#pragma once

#include "ui/kit/kit.h"

namespace reeflark {

// The pin on the charge gauge that caps a cast at a chosen fish level. Drag it, or tap its flag twice to type a level.
class ui_center_pin : public ui_view {
 public:
  // Always inside the levels of the player's rank.
  int lv() const;
  void set_lv(int value) { _lv = value; }
  // From 0 at the foot of the gauge to 1 at its top.
  float normalized_value() const;
  static bool isInteractable();

  void Click_Test();
  void Input_finished(const std::string& typed);

  void Refresh_UI() override;
  void update() override;

 private:
  void Build(kit::Ui root) override;
  void show_level();

  engine::Node* panel = nullptr;
  engine::Slider* slider_pin = nullptr;
  engine::Rect* flag = nullptr;
  HyperText* text_lv = nullptr;
  engine::TextInput* input_lv = nullptr;

  int _lv = 0;
  float time_touched = 0;  // left in which a second tap makes a double tap
};

}  // namespace reeflark
