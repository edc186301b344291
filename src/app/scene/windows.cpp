/*
 * Adds the game's own windows to the windows layer, each hidden until something opens it. Each is
 * registered under a name, and three of them are also kept as typed pointers in the window
 * manager. The manager has to exist already, because it is taken from the root before the first
 * window is added.
 */
#include "app/scene/interface.h"
#include "ui/hud/check_www.h"
#include "ui/ui.h"
#include "ui/ui_win.h"
#include "ui/windows/rewards/ui_win_rewards.h"
#include "ui/windows/shop/ui_win_events.h"
#include "ui/windows/shop/ui_win_shop_special.h"
#include "ui/windows/shop/ui_win_skin.h"
#include "ui/windows/shop/ui_win_skinrank.h"
#include "ui/windows/ui_win_alchemy.h"
#include "ui/windows/ui_win_auto_move.h"
#include "ui/windows/ui_win_credit.h"
#include "ui/windows/ui_win_junk.h"
#include "ui/windows/ui_win_mastery.h"
#include "ui/windows/ui_win_menu.h"
#include "ui/windows/ui_win_parallel.h"
#include "ui/windows/ui_win_setting.h"
#include "ui/windows/ui_win_share.h"
#include "ui/windows/ui_win_tutorial.h"

namespace reeflark {

void build_windows(const InterfaceLayers& layers) {
  const kit::Ui& windows = layers.windows;
  ui_win& manager = *layers.root.window;
  windows.add<ui_win_menu>("win_menu").hidden();
  windows.add<ui_win_rewards>("win_rewards").hidden();
  windows.add<ui_win_tutorial>("win_tutorial").hidden();
  windows.add<ui_win_setting>("win_setting").hidden();
  windows.add<ui_win_share>("win_share").hidden();
  windows.add<ui_win_credit>("win_credit").hidden();
  // The name differs from the type here: code that looks the window up by name has to ask for
  // win_currency.
  windows.add<ui_win_junk>("win_currency").hidden();
  windows.add<ui_win_skin>("win_skin").hidden();
  windows.add<ui_win_skinrank>("win_skinrank").hidden();
  windows.add<ui_win_events>("win_events").hidden();
  windows.add<ui_win_autoMove>("win_autoMove").hidden();
  windows.add<ui_win_parallel>("win_parallel").hidden();
  manager.alchemy = windows.add<ui_win_alchemy>("win_alchemy").hidden();
  manager.mastery = windows.add<ui_win_mastery>("win_mastery").hidden();
  manager.shop = windows.add<ui_win_shop_special>("win_shop").hidden();
  // Goes through the pointer that the line above has just set, so the two have to stay in this
  // order.
  manager.shop->node().add<Check_www>();
}

}  // namespace reeflark
