#pragma once

#include "ui/popups/popup_view.h"

namespace reeflark {

class data_place_element;
class data_quest_element;

// One thing to do, with a tick or a button that sails there.
class ui_popup_quest_option : public engine::Component {
 public:
  explicit ui_popup_quest_option(const kit::Ui& row);

  void Refresh(const std::string& info, bool isdone, const data_place_element* target, bool at_target_dimension);
  void Click_shortcut();

 private:
  const data_place_element* place = nullptr;
  bool player_at_target_dimension = true;
  HyperText* text_option;
  engine::Node* obj_done;
  engine::Node* button_shortcut;
};

// What a quest's giver says, what is left to do, and the reward.
class ui_popup_quest : public popup_view {
 public:
  void Open(const data_quest_element* shown, ui_popup::State how);
  void Click_Finish();
  void Click_Godmod() const;
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  std::string reward_place_line() const;

  const data_quest_element* quest = nullptr;
  ui_popup::State state = ui_popup::State::none;
  HyperText* text_title = nullptr;
  HyperText* text_npc = nullptr;
  HyperText* text_info = nullptr;
  HyperText* text_reward = nullptr;
  engine::Image* img_npc = nullptr;
  engine::Node* icon_new = nullptr;
  ui_button* button_done = nullptr;
  ui_popup_quest_option* option_task = nullptr;
  ui_popup_quest_option* option_place_reward = nullptr;
};

}  // namespace reeflark
