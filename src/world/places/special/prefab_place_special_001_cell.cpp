/*
 * Raises a figure in a hole, lets it be hit for a while and sends it down again. Two states
 * overlap here: show_ runs while a hit counts, and isPlaying_ keeps the hole taken until
 * Anim_isPlaying_false is called. Play starts both, while Stop and Click end only the first.
 */
#include "world/places/special/prefab_place_special_001_cell.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "presentation/actors/anim_particle.h"
#include "presentation/anim.h"
#include "presentation/sound.h"

namespace reeflark {
namespace {

constexpr float kTimeUp = 2;
constexpr int kHitEffect = 1;
constexpr int kPenaltyEffect = 2;
constexpr engine::Vec3 kTowardViewer{0, 0, -0.1F};

}  // namespace

ENGINE_COMPONENT(prefab_place_special_001_cell) {
  type.field("myAnim", &prefab_place_special_001_cell::myAnim)
      .method("Anim_isPlaying_false", &prefab_place_special_001_cell::Anim_isPlaying_false);
}

void prefab_place_special_001_cell::Play(int figure_type) {
  if (isPlaying_) return;
  isPlaying_ = true;
  type = figure_type;
  show_ = start_routine(IE_Show());
}

engine::Routine prefab_place_special_001_cell::IE_Show() {
  myAnim->set_int("type", type);
  myAnim->set_bool("active", true);
  sound::ins->Play_Sfx("sfx_pop_neg");
  co_await engine::seconds(kTimeUp);
  // The routine ends here, so hits stop counting as soon as the figure is told to go down.
  myAnim->set_bool("active", false);
}

void prefab_place_special_001_cell::Stop() {
  // isPlaying_ is left set, or Play could put a new figure into the hole while the old one is
  // still sinking.
  myAnim->set_bool("active", false);
  show_.stop();
}

void prefab_place_special_001_cell::Click() {
  // The kind decides the sound and effect; the points come from the game's own table.
  const bool penalty = type == kPenaltyType;
  sound::ins->Play_Sfx(penalty ? "sfx_fx_fail" : "sfx_pop_pos");
  anim::ins->particle->Play(node().world_position() + kTowardViewer, penalty ? kPenaltyEffect : kHitEffect);
  Stop();
}

void prefab_place_special_001_cell::Anim_isPlaying_false() {
  isPlaying_ = false;
  show_.stop();
}

}  // namespace reeflark
