/*
 * Dresses a turret slot, keeps it on its anchor of the ship and passes animations to the model.
 * The skin refresh stores what dress returns, and Anim_Play does nothing while that is null. Shots
 * aim at the hooked fish's pos_hit.
 */
#include "presentation/actors/anim_turret.h"

#include "core/refresher.h"
#include "engine/scene/registry.h"
#include "player/player.h"
#include "player/player_turret.h"
#include "presentation/actors/anim_fish.h"
#include "presentation/actors/anim_ship.h"
#include "presentation/anim.h"
#include "world/fish/prefab_fish.h"
#include "world/prefab_turret.h"
#include "world/projectile.h"

namespace reeflark {

ENGINE_COMPONENT(anim_turret) { type.field("no", &anim_turret::no); }

ENGINE_COMPONENT(anim_turret_projectile) {
  type.field("projectile", &anim_turret_projectile::projectile).method("Shot", &anim_turret_projectile::Shot);
}

void anim_turret::wake() { Refresher::Skin.add(this, &anim_turret::Refresh_Skin); }

void anim_turret::Anim_Play(State state) {
  if (prefab) prefab->Anim_Play(engine::enum_name(state));
}

prefab_turret* anim_turret::dress(int slot, skin_model& model, engine::Node& mount) {
  using enum data_skin::Type;
  constexpr std::array kTypes{turret_00, turret_01, turret_02, turret_03};
  // A slot past the four types, such as 5, wears the turret_00 skin.
  model.wear(kTypes[slot < std::ssize(kTypes) ? slot : 0], mount);

  const auto& turrets = player::ins->turret;
  prefab_turret* shown = model.find<prefab_turret>();
  // Set even when the skin is unchanged, so that a newly unlocked turret unfolds at the next
  // refresh. A slot beyond the player's turrets counts as locked.
  if (shown) shown->Anim_activate(slot < std::ssize(turrets) && turrets[slot]->canUse());
  return shown;
}

void anim_turret::Refresh_Skin() { prefab = dress(no, model_, node()); }

void anim_turret::late_update() {
  const prefab_ship* ship = shown_ship();
  // A ship with fewer anchors leaves the extra turrets where they were.
  if (ship && no < std::ssize(ship->pos_turret)) node().set_world_position(ship->pos_turret[no]->world_position());
}

void anim_turret_projectile::Shot() {
  const prefab_fish* hooked = anim::ins ? anim::ins->fish->prefab() : nullptr;
  if (projectile && hooked && hooked->pos_hit) projectile->Shot(*hooked->pos_hit);
}

}  // namespace reeflark
