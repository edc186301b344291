#pragma once

#include <map>

#include "data/data_farm.h"
#include "world/places/prefab_place.h"

namespace reeflark {

// The farm: the chosen part stands on each of its children "main", "sub", "dock" and "gold", and gold gathers over
// time.
class prefab_place_farm_000 : public prefab_place {
 public:
  engine::Handle<ui_button> button_gold;
  engine::Handle<engine::Image> img_gold_fill;
  engine::Handle<HyperText> text_gold_fill_left;
  engine::Handle<engine::Node> pos_gold_effect;
  std::map<data_farm::Type, engine::Handle<engine::Node>> farm_prefab;

  void Refresh_Skin();
  void Refresh_Sec() override;
  void Click_gold();

  void on_enable() override;
  void on_disable() override;
};

}  // namespace reeflark
