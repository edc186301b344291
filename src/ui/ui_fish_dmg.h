#pragma once

#include <vector>

#include "ui/kit/builder.h"

namespace reeflark {

struct ui_fishDmg_cell {
  engine::Node* node;
  engine::Node* burst;  // behind a critical hit
  HyperText* text_dmg;
};

// A number that floats up from the fish for every hit.
class ui_fishDmg : public engine::Component {
 public:
  static constexpr size_t max = 16;  // free cells kept
  // World units of the interface in each frame.
  static constexpr float power_ver = 0.05F, power_ver_min = 0, power_ver_max = 0.04F, power_hor = 0.03F;
  static constexpr float time = 0.3F;

  explicit ui_fishDmg(engine::Node& canvas);

  void Play(double dmg, bool isCrit);
  void Set_using_to_pool(ui_fishDmg_cell cell);

 private:
  ui_fishDmg_cell take_cell();
  engine::Routine IE_Play(ui_fishDmg_cell cell);

  kit::Ui origin_;
  std::vector<ui_fishDmg_cell> cell_pool_;
  size_t played_ = 0;
};

}  // namespace reeflark
