#pragma once

#include "ui/ui_win_base.h"

namespace reeflark {

// What the ship should hunt for when it travels by itself.
class ui_win_autoMove : public ui_win_base {
 public:
  static constexpr int POTION_TO_AUTOSELL_NEEDNUM = 2;

  void Refresh_UI() override;

 private:
  // A switch that a level of the travel mastery opens.
  struct Choice {
    engine::Node* row;
    engine::Toggle* toggle;
    engine::Node* lock;
    int need_lv;
  };

  void Build(kit::Ui root) override;
  void Build_Autosell(kit::Ui body);
  engine::Toggle* add_choice(kit::Ui parent, std::string_view name, std::string_view sprite, int need_lv);
  void OnClick_Start();
  void OnClick_Add_Autosell();
  void OnClick_Add_Autosell_fast();

  std::vector<Choice> choices_;
  engine::Toggle* toggle_gem = nullptr;
  engine::Toggle* toggle_mastery = nullptr;
  engine::Toggle* toggle_amber = nullptr;
  engine::Toggle* toggle_boss = nullptr;
  engine::Toggle* toggle_rare = nullptr;
  engine::Toggle* toggle_near = nullptr;
  engine::Toggle* toggle_autoSell = nullptr;
  engine::Node* obj_autoSell = nullptr;
  engine::Node* obj_autoSell_Disabled = nullptr;
  engine::Node* button_autosell_add = nullptr;
  HyperText* text_autosell_num = nullptr;
  HyperText* text_autosell_need = nullptr;
};

}  // namespace reeflark
