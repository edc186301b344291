/*
 * Declares a window in which the current slot decides both the highlighted tab and the skins
 * listed in the pool.
 */
#pragma once

#include "data/data_skin.h"
#include "engine/widgets/widget.h"
#include "ui/kit/cell.h"
#include "ui/ui_win_base.h"

namespace reeflark {

// The wardrobe: every skin of one slot, the owned ones first.
class ui_win_skin : public ui_win_base {
 public:
  void Set_Type(data_skin::Type shown);
  void Refresh_UI() override;

 private:
  struct Tab {
    ui_button* button;
    engine::Image* icon;
  };

  void Build(kit::Ui root) override;
  void Refresh_Parent();
  engine::Routine IE_Fade_In();

  data_skin::Type type = data_skin::Type::rod;
  // Indexed by the numeric value of data_skin::Type, so it must be filled in the enum's order.
  std::vector<Tab> buttons;
  kit::List<const data_skin_element*> pool;
  engine::Group* cell_parent_canvas = nullptr;
  HyperText* text_slot = nullptr;
  HyperText* text_info = nullptr;
  engine::RoutineHandle cor;
};

}  // namespace reeflark
