#pragma once

#include "ui/ui_win_base.h"

namespace reeflark {

// Cloud save and load, and the move to the game's new edition.
class ui_win_okavosave : public ui_win_base {
 public:
  void cloud_save_clicked();
  void cloud_load_clicked();
  void original_save_clicked();
  void original_save_code_copy();
  void ClickAppLuncher() { LaunchAndroid(); }
  void ClickAppLuncherToNew();

  void Refresh();
  void Refresh_UI() override { Refresh(); }

 private:
  void Build(kit::Ui root) override;
  void Build_Transfer(const kit::Ui& body);
  void noti();
  void originalSave();
  static void ClipCopy();
  static void LaunchAndroid();

  engine::Node* obj_save_button = nullptr;
  engine::Node* obj_save_code = nullptr;
  HyperText* Text_code = nullptr;
  std::vector<engine::Node*> obj_taptap;  // for the China build
  std::vector<engine::Node*> obj_notTaptap;
};

}  // namespace reeflark
