#pragma once

#include "ui/popups/popup_view.h"

namespace reeflark {

// The new level, and the damage that comes with it.
class ui_popup_lv : public popup_view {
 public:
  void Open(int lv);

 private:
  void Build(kit::Ui root) override;

  HyperText* text_lv = nullptr;
  HyperText* text_dmg = nullptr;
};

}  // namespace reeflark
