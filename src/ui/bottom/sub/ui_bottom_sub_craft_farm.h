#pragma once

#include "data/data_farm.h"
#include "ui/kit/cell.h"

namespace reeflark {

// The farm's parts, one kind at a time. Choosing one opens its recipe.
class ui_bottom_sub_craft_farm : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  void Click_Type(int no);

  data_farm::Type type = data_farm::Type::main;
  kit::Options* buttons = nullptr;
  kit::List<const data_farm_element*> pool;
  HyperText* text_stat = nullptr;
};

}  // namespace reeflark
