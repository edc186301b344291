#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// The title over the open sea. The whole screen is the control that starts the game.
class ui_start : public ui_view {
 private:
  void Build(kit::Ui root) override;
};

}  // namespace reeflark
