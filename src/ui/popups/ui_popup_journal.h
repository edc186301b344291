/*
 * Declares a popup that holds a quest, a state and a page number, from which Refresh_UI redraws
 * everything.
 */
#pragma once

#include "ui/popups/popup_view.h"

namespace reeflark {

class data_quest_element;

// A story, a page at a time.
class ui_popup_journal : public popup_view {
 public:
  void Open(const data_quest_element* shown, ui_popup::State how);
  void Prev();
  void Next();
  void Click_Godmod() const;
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  const data_quest_element* journal_quest = nullptr;
  ui_popup::State state = ui_popup::State::none;
  // Counts from zero, while the label counts from one. It may stand one step outside the range
  // until Refresh_UI clamps it.
  int current_page = 0;
  HyperText* text_title = nullptr;
  HyperText* text_contents = nullptr;
  HyperText* text_page = nullptr;
  ui_button* prev = nullptr;
  ui_button* next = nullptr;
  engine::Node* img_new = nullptr;
};

}  // namespace reeflark
