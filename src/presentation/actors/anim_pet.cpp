/*
 * Strolls the cat along the deck and keeps it with the ship. In each update sleep comes before
 * fighting and fighting before roaming, and of these only roaming moves the offset, which
 * late_update adds to the ship's anchor. The flags that decide this are bools in the animator.
 */
#include "presentation/actors/anim_pet.h"

#include "core/refresher.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "player/player_pet.h"
#include "presentation/actors/anim_character.h"
#include "presentation/actors/anim_ship.h"
#include "presentation/actors/skin_slot.h"
#include "presentation/anim.h"

namespace reeflark {

ENGINE_COMPONENT(anim_pet) {
  type.field("obj", &anim_pet::obj).field("animator", &anim_pet::animator).field("offset_pet", &anim_pet::offset_pet);
  type.field("roam_speed", &anim_pet::roam_speed).field("particle_lvUp", &anim_pet::particle_lvUp);
}

void anim_pet::wake() { Refresher::Skin.add(this, &anim_pet::Refresh_Skin); }

bool anim_pet::flag(std::string_view name) const { return isActive && animator->get_bool(name); }

void anim_pet::set_flag(std::string_view name, bool value) {
  if (isActive) animator->set_bool(name, value);
}

void anim_pet::fighting_success() {
  if (fighting()) animator->set_trigger("success");
}

void anim_pet::fighting_fail() {
  if (fighting()) animator->set_trigger("fail");
}

void anim_pet::Upgrade() { particle_lvUp->play(); }

void anim_pet::ResetAndSleep() {
  time_roam = kFirstRest;
  // The offset is cleared before halt copies it into the target; the other way round the cat would
  // set off for its old spot on waking.
  offset.x = 0;
  halt();
  stand_on_deck();
  set_sleeping(true);
  set_walking(false);
}

void anim_pet::Refresh_Skin() {
  isActive = player::ins->pet->isActivated();
  obj->set_active(isActive);
  skin_slot::dress(*obj);
}

void anim_pet::update() {
  if (!isActive) return;
  if (sleeping()) return halt();
  if (!fighting()) return roam();
  halt();
  node().euler = facing(0);
}

void anim_pet::roam() {
  set_walking(!arrived());
  if (!arrived()) {
    node().euler = facing(offset_target_x);
    return step();
  }

  // The rest runs down only while the cat stands at its target and neither sleeps nor fights. The
  // first lasts 10 seconds, later ones 2 to 5.
  time_roam -= engine::delta_time();
  if (time_roam > 0) return;
  if (const anim_character* angler = anim::ins ? anim::ins->character : nullptr) {
    // Puts the angler's target into the cat's own terms: with a target of 1.0 and an offset_pet.x
    // of 0.4, the spot to avoid is 0.6.
    pick_target(angler->offset_target_x - offset_pet.x, crew_apart);
  } else {
    pick_target();
  }
  time_roam = random_rest();
}

void anim_pet::late_update() {
  if (isActive) stand_on_deck();
}

void anim_pet::stand_on_deck() {
  if (const prefab_ship* ship = shown_ship()) {
    node().set_world_position(ship->pos_character->world_position() + offset + offset_pet);
  }
}

}  // namespace reeflark
