/*
 * Asks for a connection when enabled with a loaded player, then hides its node at any UI refresh
 * that finds none.
 */
#include "ui/hud/check_www.h"

#include "online/addon.h"
#include "online/addon_www.h"
#include "player/player.h"
#include "player/player_www.h"

namespace reeflark {

void Check_www::on_enable() {
  if (!player::isLoaded()) return;

  addon::ins->www->Connect(true, true);
  Refresher::UI.add(this, &Check_www::Refresh_UI_www);
}

void Check_www::Refresh_UI_www() {
  if (!player_www::connected()) node().set_active(false);
}

}  // namespace reeflark
