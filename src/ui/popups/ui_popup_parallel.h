#pragma once

#include "ui/popups/popup_view.h"

namespace reeflark {

// A difficulty of the parallel dimension has been cleared.
class ui_popup_parallel : public popup_view {
 public:
  void Open(int difficulty);

 private:
  void Build(kit::Ui root) override;

  HyperText* text_difficulty = nullptr;
  HyperText* text_info = nullptr;
};

}  // namespace reeflark
