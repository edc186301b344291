#pragma once

#include "ui/kit/kit.h"

namespace reeflark {

// The layer of quests, notices and switches around the sea. It fades away for a fight, and lets its taps through.
class ui_side : public ui_view {
 public:
  static bool isOn();

  void update() override;

 private:
  void Build(kit::Ui root) override;

  engine::Group* side_group = nullptr;
};

// A column that folds away behind a small tab.
class ui_side_fold : public ui_view {
 public:
  bool On = true;

  void OnOff();

 protected:
  kit::Ui add_tab(kit::Ui root, kit::At corner);
  void show_tab(bool offered, std::string_view folded_icon);

 private:
  ui_button* tab_ = nullptr;
  engine::Image* icon_ = nullptr;
};

class ui_side_left : public ui_side_fold {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  engine::Node* panel_quest = nullptr;
};

class ui_side_right : public ui_side_fold {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  engine::Node* panel_event = nullptr;
  engine::Node* icon_isOff_new = nullptr;
};

}  // namespace reeflark
