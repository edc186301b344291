#include "gameplay/game_input_esc.h"

#include "cutscene/player_cutscene.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "player/player.h"
#include "presentation/cam.h"
#include "ui/ui.h"
#include "ui/ui_global_tab.h"
#include "ui/ui_popup.h"
#include "ui/ui_warning.h"
#include "ui/ui_win.h"

namespace reeflark {

void game_input_esc::update() {
  if (!engine::input().key_down(engine::Input::kBackKey)) return;
  // Also while the screen is black on either side of a scene: nothing there can be seen to answer.
  if (!player::isLoaded() || cam::ins->mode_now == cam::mode::cutscene || player::ins->cutscene->busy()) return;

  ui& screen = *ui::ins;
  if (screen.warning->isOpened()) return screen.warning->Close();
  if (!screen.popup->list.empty()) return screen.popup->Next();
  if (screen.window->isOpening()) return screen.window->Close();
  if (cam::ins->mode_now != cam::mode::main) return cam::ins->Set_Mod(cam::mode::main);
  if (screen.tab_bottom->page_opened() >= 0) return screen.tab_bottom->Close_All();
  screen.warning->Add("warning_closeApp", "close", "cancel", [] { engine::device().quit_requested = true; });
}

}  // namespace reeflark
