/*
 * Wears the selected bag skin at each skin refresh and follows the ship's pos_inven anchor every
 * frame, staying put while no ship is shown.
 */
#include "presentation/actors/anim_inven.h"

#include "core/refresher.h"
#include "engine/scene/registry.h"
#include "presentation/actors/anim_ship.h"

namespace reeflark {

ENGINE_COMPONENT(anim_inven) {}

void anim_inven::wake() {
  Refresher::Skin.add(*this, [this] { model_.wear(data_skin::Type::inven, node()); });
}

void anim_inven::late_update() {
  if (const prefab_ship* ship = shown_ship()) node().set_world_position(ship->pos_inven->world_position());
}

}  // namespace reeflark
