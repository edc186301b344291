/*
 * Finds the recipe at the ship's present place and builds two small pieces of interface, an arrow
 * mark and a panel.
 */
#include "ui/bottom/sub/craft_here.h"

#include "player/player.h"
#include "player/player_craft.h"
#include "player/player_place.h"
#include "player/player_ship.h"
#include "ui/kit/kit.h"

namespace reeflark {

player_craft_element* craft_here() {
  // The lookup can give null, so it is tested before craft() is called on it, and callers must
  // test the result too.
  const player_place_element* here = player::ins->place->Get_dic(player::ins->ship->place_now());
  return here ? player::ins->craft->Get_element(here->craft()) : nullptr;
}

engine::Node* hand_in_arrow(kit::Ui cell) {
  engine::Node* arrow = cell.icon("up", 16).at(At::top_right, -2, -2);
  arrow->add<kit::Sway>().bob = 1.5F;
  return arrow;
}

kit::Ui sub_panel(kit::Ui place) {
  return place.column("panel").bottom(0).plate(Look::panel).blocks().pad(13, 11, 13, 12).gap(4);
}

}  // namespace reeflark
