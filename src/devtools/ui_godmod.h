/*
 * Declares the overlay that ties the frame counter to the cheat panel; Build fills in its
 * pointers, and update and Refresh then write through them.
 */
#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// The developer's overlay: a frame counter that opens the panel of cheats.
class ui_godmod : public ui_view {
 public:
  // With secound the counter shows how many frames fell into a second, with frame the rate worked
  // out from the latest frame alone.
  enum class State { secound, frame };

  State print_state = State::secound;

  void Button_OnOff();
  void print_fps(float num);
  void Refresh();
  static void Slider_Time(float value);
  static void Slider_Speed(float value);
  static void Slider_Haste(float value);
  void Input_rank();
  void VideoAds_Block_OnClick();

  void Refresh_UI() override { Refresh(); }
  void start() override;
  void update() override;

 private:
  void Build(kit::Ui root) override;
  void Build_Cheats(const kit::Ui& page);
  static void Build_Wallet(const kit::Ui& page);
  void Build_Speeds(const kit::Ui& page);
  void Build_Tools(const kit::Ui& page);

  engine::Node* obj_parent = nullptr;
  HyperText* text_Fps = nullptr;
  HyperText* text_rank = nullptr;
  HyperText* text_placeCharge = nullptr;
  HyperText* text_deviceID = nullptr;
  HyperText* text_ads_block = nullptr;
  engine::TextInput* input_rank = nullptr;
  // Unscaled seconds gathered since the last reading, with what that one left over.
  float delta = 0;
  int frames = 0;
};

}  // namespace reeflark
