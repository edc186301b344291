/*
 * Plays the angler's clips, keeps him on the ship's character anchor and strings the fishing line
 * from the rod's tip to the fish, the float or a resting point. The UI refresh boils the game's
 * state down to line_out_, which late_update reads; the skin refresh dresses him again. Going idle
 * also starts a routine that strolls by changing offset.x, which late_update adds to the anchor.
 */
#include "presentation/actors/anim_character.h"

#include "core/refresher.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/registry.h"
#include "gameplay/game.h"
#include "presentation/actors/anim_fish.h"
#include "presentation/actors/anim_pet.h"
#include "presentation/actors/anim_ship.h"
#include "presentation/actors/prefab_hat.h"
#include "presentation/actors/puppet.h"
#include "presentation/actors/skin_slot.h"
#include "presentation/anim.h"
#include "world/fish/prefab_fish.h"

namespace reeflark {

ENGINE_COMPONENT(anim_character) {
  using C = anim_character;
  type.field("animator", &C::animator).field("rod", &C::rod).field("hat_parent", &C::hat_parent);
  type.field("rod_line", &C::rod_line).field("rod_float", &C::rod_float).field("rod_pos_base", &C::rod_pos_base);
  type.field("roam_speed", &C::roam_speed).field("particle_lvUp", &C::particle_lvUp);
}

ENGINE_COMPONENT(anim_character_body) {}

void anim_character::wake() {
  Refresher::Initiate.add(this, &anim_character::Refresh_Init);
  Refresher::UI.add(this, &anim_character::Refresh_UI);
  Refresher::Skin.add(this, &anim_character::Refresh_Skin);
  rod_line->set_enabled(false);
}

void anim_character::Anim_Play(state animation) {
  // The stroll is stopped before anything else, so that a second call for idle does not leave two
  // routines moving one offset.
  roam_.stop();
  animator->set_trigger(engine::enum_name(animation));
  if (animation == state::idle) {
    roam_ = start_routine(IE_Roam());
  } else {
    halt();
    // Turns him towards the anchor: at offset 0.5 he faces left, at 0 or -0.5 right.
    LookAt(0);
  }
}

float anim_character::Anim_Length() const { return animator->clip_length(); }
void anim_character::Anim_Set_tps(float num) { animator->set_float("tps", num); }
void anim_character::Anim_Set_charge(float num) { animator->set_float("charge_rate", num); }
void anim_character::LookAt(float x) { node().euler = facing(x); }

void anim_character::Set_Side(bool front) {
  isFront = front;
  if (prefab_hat* hat = hat_parent ? hat_parent->model.find<prefab_hat>() : nullptr) hat->Refresh_Side(front);
}

engine::Routine anim_character::IE_Roam() {
  halt();
  while (true) {
    animator->set_bool("walk", false);
    co_await engine::seconds(random_rest());

    const anim_pet* pet = anim::ins ? anim::ins->pet : nullptr;
    if (pet && pet->isActive) {
      // The pet's target counts, not where it is now, and its own offset is added because the pet
      // is drawn that much beside its stroll.
      pick_target(pet->offset_target_x + pet->offset_pet.x, crew_apart);
    } else {
      pick_target();
    }
    animator->set_bool("walk", true);
    LookAt(offset_target_x);
    while (!arrived()) {
      step();
      co_await engine::next_frame();
    }
  }
}

void anim_character::Refresh_Init() {
  offset = engine::Vec3(0);
  halt();
}

void anim_character::Refresh_UI() {
  using enum game::state;
  // Without a game this reads as sleep, which keeps the line in.
  const game::state now = game::ins ? game::ins->state_now() : sleep;
  line_out_ = now == shot || now == wait || now == found || now == initiate || now == fight || now == fightDone;
}

void anim_character::Refresh_Skin() {
  skin_slot::dress(node());
  // Dressing may bring in another hat, which has to be told the side that already shows.
  Set_Side(isFront);
}

void anim_character::late_update() {
  const prefab_ship* ship = shown_ship();
  // Past this point anim::ins is set as well, since shown_ship gets the ship through it.
  if (!ship) return;
  node().set_world_position(ship->pos_character->world_position() + offset);

  const prefab_fish* hooked = anim::ins->fish->prefab();
  // Until the strike the fish is out of sight, and the line ends at the float.
  const bool surfaced = hooked && hooked->pos_rod && hooked->pos_rod->active();
  const bool afloat = rod_float && rod_float->active();
  // The cast throws the float a moment after the swing begins; until then there is no line to show.
  const bool casting = game::ins && game::ins->state_now() == game::state::shot;
  // With neither fish nor float in sight, the line is hidden during the cast but drawn to
  // rod_pos_base in the other fishing states, such as wait.
  rod_line->set_enabled(line_out_ && (surfaced || afloat || !casting));
  if (!rod_line->enabled()) return;
  const engine::Vec3 end = surfaced ? hooked->pos_rod->world_position()
                           : afloat ? rod_float->world_position()
                                    : rod_pos_base;
  rod_line->points = {rod->tip(), end};
}

void anim_character_body::report(bool front) {
  if (anim_character* my_Anim = node().get_in_parents<anim_character>()) my_Anim->Set_Side(front);
}

}  // namespace reeflark
