/*
 * Builds three hidden panels and, on each refresh, shows the one that fits the fish's type, or
 * none outside a fight. The panels then draw themselves.
 */
#include "ui/hud/center/ui_fish.h"

#include "data/data_fish.h"
#include "gameplay/game.h"
#include "gameplay/game_fish.h"
#include "ui/hud/center/ui_fish_panel.h"
#include "ui/kit/kit.h"

namespace reeflark {

void ui_fish::Build(kit::Ui root) {
  Panel_Default = root.add<ui_fish_default>("default").hidden();
  Panel_Legend = root.add<ui_fish_legend>("legend").hidden();
  Panel_Infinite = root.add<ui_fish_infinite>("infinite").hidden();
}

const ui_fish_panel* ui_fish::panel_for_now() const {
  // Checked first, so that the fish is read only during a fight.
  if (game::ins->state_now() != game::state::fight) return nullptr;

  const data_fish::Type type = game::ins->fish->fish()->type;
  if (type == data_fish::Type::legend) return Panel_Legend;
  return type == data_fish::Type::infinite ? Panel_Infinite : Panel_Default;
}

void ui_fish::Refresh_UI() {
  const ui_fish_panel* wanted = panel_for_now();
  for (const ui_fish_panel* panel : {Panel_Default, Panel_Legend, Panel_Infinite}) {
    // Hides the other panels in the same pass, so no two show at once.
    kit::show(panel, wanted && panel == wanted);
  }
}

}  // namespace reeflark
