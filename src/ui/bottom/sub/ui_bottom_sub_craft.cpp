/*
 * Chooses between the two crafting panels of the current place. Both start hidden; a refresh shows
 * the recipe if craft_here() returns one, the parts list at a farm without one, and neither before
 * the sonar is enabled.
 */
#include "ui/bottom/sub/ui_bottom_sub_craft.h"

#include "data/data_place.h"
#include "player/player.h"
#include "player/player_ship.h"
#include "ui/bottom/sub/craft_here.h"
#include "ui/bottom/sub/ui_bottom_sub_craft_craft.h"
#include "ui/bottom/sub/ui_bottom_sub_craft_farm.h"

namespace reeflark {

void ui_bottom_sub_craft::Build(kit::Ui root) {
  panel_craft = root.add<ui_bottom_sub_craft_craft>("sub_craft").hidden();
  panel_farm = root.add<ui_bottom_sub_craft_farm>("sub_farm").hidden();
}

void ui_bottom_sub_craft::Refresh_UI() {
  // Materials come from hidden fish, so there is nothing to build before the sonar.
  const bool can_build = player::ins->status.sonar_enabled();
  const data_place_element* place = player::ins->ship->place_now();
  kit::show(panel_craft, can_build && craft_here());
  // The two conditions exclude each other through craft_here(), so the panels cannot overlap.
  kit::show(panel_farm, can_build && !craft_here() && place && place->type == data_place::Type::farm);
}

}  // namespace reeflark
