#pragma once

#include <string>

#include "data/data_fwd.h"
#include "ui/kit/cell.h"

namespace reeflark {

// A place's marker. A touch sails there, or jumps there while the map is in its portal state.
class prefab_map_place : public ui_cell<const data_place_element*> {
 public:
  ui_button* button = nullptr;
  engine::Image* img_icon = nullptr;
  engine::Image* img_quest = nullptr;
  engine::Image* icon_charge = nullptr;
  HyperText* text_time = nullptr;
  HyperText* text_name = nullptr;
  // A legend place whose fish is elsewhere.
  engine::Node* panel_diabled = nullptr;
  engine::Image* img_icon_disabled = nullptr;
  HyperText* text_name_disabled = nullptr;

  void Instantiate() override;
  void Refresh_UI() override;
  void Refresh_Sec() override;
  void OnClick();

 private:
  void Build(kit::Ui root) override;
  std::string name_text() const;
  // Each is empty when there is nothing to show.
  std::string_view charge_mark() const;
  std::string portal_cost_text() const;
  std::string countdown_text() const;
};

}  // namespace reeflark
