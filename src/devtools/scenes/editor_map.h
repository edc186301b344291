#pragma once

#include "devtools/dev_controls.h"
#include "ui/kit/cell.h"

namespace reeflark {

class data_hidden_element;
class data_place_element;

// Shows where the places and hidden spots lie that a player of some rank knows. One unit of the map is one of the
// canvas.
class editor_map : public dev::View {
 public:
  void Refresh();
  // Nothing answers its message, so nothing is saved.
  void Save();

  void start() override { Refresh(); }

 private:
  void Build(kit::Ui root) override;

  kit::List<const data_place_element*> pool_place;
  kit::List<const data_hidden_element*> pool_hidden;
  engine::Slider* slider_rank = nullptr;
  HyperText* text_rank = nullptr;
};

class editor_map_place : public ui_cell<const data_place_element*> {
  void Build(kit::Ui root) override;
  void Instantiate() override;

  engine::Image* img_icon = nullptr;
  HyperText* text_name = nullptr;
};

class editor_map_hidden : public ui_cell<const data_hidden_element*> {
  void Build(kit::Ui root) override;
  void Instantiate() override;

  engine::Image* img_icon = nullptr;
};

}  // namespace reeflark
