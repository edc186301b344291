#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// At the relic place: the draw for gems, and pieces in exchange for items.
class ui_bottom_sub_relic : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  void OnClick_random_withWarn();
  void OnClick_random();

  engine::Node* panel = nullptr;
  kit::PriceButton* button_random = nullptr;
};

}  // namespace reeflark
