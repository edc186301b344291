#pragma once

#include "data/data_fwd.h"
#include "ui/kit/kit.h"

// The notices that have more to show than an icon.
namespace reeflark {

// A side button in its row of the notice column, captioned by the text "hud_<name>".
kit::Made<ui_button> notice_button(kit::Ui row, std::string_view name, std::string_view sprite, kit::Action on_click);

// How far the trail of a legend has been followed, and the way to its place.
class ui_side_legend : public ui_view {
 public:
  static void Click();
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  engine::Image* img_fill = nullptr;
  HyperText* text_rate = nullptr;
  engine::Node* icon_new = nullptr;
  engine::Node* icon_upgrade = nullptr;
  engine::Node* CanUpgrade = nullptr;
};

class ui_side_shop : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  engine::Node* icon_daily_new = nullptr;
};

// Holds the running event's own button.
class ui_side_event : public ui_view {
 public:
  void OnClick();
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  const data_events_element* events = nullptr;
  engine::Handle<engine::Node> button;
};

// Offers a video for the reward buff or, while that is not due, for a potion.
class ui_side_ads : public ui_view {
 public:
  static void OnClick_Buff();
  static void OnClick_Potion();
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  ui_button* panel_buff = nullptr;
  ui_button* panel_potion = nullptr;
};

}  // namespace reeflark
