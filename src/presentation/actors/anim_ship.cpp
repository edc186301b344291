/*
 * Wears the selected ship and keeps hold of its animator and prefab_ship, through which others
 * find their anchors by way of shown_ship. Start and place refreshes update the move flag.
 */
#include "presentation/actors/anim_ship.h"

#include "core/refresher.h"
#include "engine/scene/registry.h"
#include "player/player.h"
#include "player/player_ship.h"
#include "presentation/anim.h"

namespace reeflark {

ENGINE_COMPONENT(anim_ship) {}

void anim_ship::wake() {
  Refresher::Skin.add(this, &anim_ship::Refresh_Skin);
  Refresher::Place.add(this, &anim_ship::Refresh_Move);
  Refresher::Initiate.add(this, &anim_ship::Refresh_Move);
}

void anim_ship::Refresh_Skin() {
  if (!model_.wear(data_skin::Type::ship, node())) return;
  animator_ = model_.find<engine::Animator>();
  prefab_ = model_.find<prefab_ship>();
  // A new model's animator has not been told yet whether the ship is moving.
  Refresh_Move();
}

void anim_ship::Refresh_Move() {
  if (animator_) animator_->set_bool("move", player::ins->ship->moving());
}

prefab_ship* shown_ship() { return anim::ins ? anim::ins->ship->myObj_prefab() : nullptr; }

}  // namespace reeflark
