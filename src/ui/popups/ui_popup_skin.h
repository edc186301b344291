/*
 * Declares a popup whose stored skin and state, set by Open, decide what its buttons do.
 */
#pragma once

#include "ui/popups/popup_view.h"

namespace reeflark {

class data_skin_element;

// A skin's card: wear it, buy it, or learn where it comes from.
class ui_popup_skin : public popup_view {
 public:
  using State = ui_popup::SkinState;

  void Open(const data_skin_element* shown, State how);
  void Click_Select();
  void Click_Buy();
  void Click_Preview();

 private:
  void Build(kit::Ui root) override;
  void show_pips(int rank);

  const data_skin_element* skin = nullptr;
  // Kept after Open because Click_Buy needs it to tell an event purchase from an ordinary one.
  State state = State::none;
  HyperText* text_name = nullptr;
  HyperText* text_info = nullptr;
  HyperText* text_stat = nullptr;
  HyperText* text_from = nullptr;
  engine::Image* img_sprite = nullptr;
  engine::Image* img_type = nullptr;
  kit::PriceButton* button_buy = nullptr;
  engine::Node* button_select = nullptr;
  engine::Node* panel_from = nullptr;
  // Filled once by Build, with the index of a star being the rank it stands for.
  std::vector<engine::Image*> icon_rank;
};

}  // namespace reeflark
