#pragma once

#include "ui/popups/popup_view.h"

namespace reeflark {

class data_skin_element;

// The ship with a skin tried on, and nothing else to touch.
class ui_popup_preview : public popup_view {
 public:
  void Open(const data_skin_element* skin);

  void on_disable() override;

 private:
  void Build(kit::Ui root) override;

  HyperText* text_name = nullptr;
};

}  // namespace reeflark
