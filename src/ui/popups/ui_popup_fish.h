/*
 * Declares a popup that is built once and refilled through Open.
 */
#pragma once

#include "ui/popups/popup_view.h"

namespace reeflark {

class data_fish_element;

// A fish's card.
class ui_popup_fish : public popup_view {
 public:
  void Open(const data_fish_element* fish, ui_popup::State state, int lv);

 private:
  void Build(kit::Ui root) override;

  // These stay null until Build has run, which the first Show in Open brings about.
  HyperText* text_name = nullptr;
  HyperText* text_lv = nullptr;
  HyperText* text_info = nullptr;
  HyperText* text_type = nullptr;
  engine::Image* img_sprite = nullptr;
  engine::Image* img_type = nullptr;
  engine::Node* img_new = nullptr;
  engine::Node* img_up = nullptr;
  engine::Node* backdrop = nullptr;
};

}  // namespace reeflark
