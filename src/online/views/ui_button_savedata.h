#pragma once

#include "core/main_hub.h"
#include "ui/ui.h"
#include "ui/ui_win.h"

namespace reeflark {

// Leads to the cloud saves. A tester may only load them.
struct ui_button_savedata {
  static void OnClick() {
    ui::ins->window->Open_Over(Main::ins->BuildOptions.TesterMod ? "win_okavoSave_testerLoad" : "win_okavoSave");
  }
};

}  // namespace reeflark
