/*
 * Drives the sky's animator and the weather particles. Without a lock, each refresh passes on the
 * time of day and the preset that fits the ship's place, position and dimension. A lock puts both
 * in the caller's hands until it is released, and the manual changer renews its lock on each
 * update.
 */
#include "presentation/ambience/anim_ambient.h"

#include "core/refresher.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/registry.h"
#include "player/player.h"
#include "player/player_dimension.h"
#include "player/player_place.h"
#include "player/player_ship.h"
#include "player/player_time.h"

namespace reeflark {
namespace {

using Preset = anim_ambient::LockState;

// The lower edges belong to the rectangle and the upper ones do not, so two that touch never both
// hold a point: with x-min 10 and width 5, x = 10 is inside and 15 is outside. A rectangle left at
// zero holds nothing.
bool holds(engine::Vec4 rect, engine::Vec2 point) {
  return point.x >= rect.x && point.x < rect.x + rect.z && point.y >= rect.y && point.y < rect.y + rect.w;
}

void run(const engine::Handle<engine::ParticleSystem>& effect, bool running) {
  if (effect) running ? effect->play() : effect->stop();
}

}  // namespace

ENGINE_COMPONENT(anim_ambient) {
  type.field("myAnim", &anim_ambient::myAnim)
      .field("time_day", &anim_ambient::time_day)
      .field("rect_foggy", &anim_ambient::rect_foggy)
      .field("rect_cold", &anim_ambient::rect_cold)
      .field("rect_dark", &anim_ambient::rect_dark)
      .field("rect_endplace", &anim_ambient::rect_endplace)
      .field("particle_coldfog", &anim_ambient::particle_coldfog)
      .field("particle_dark", &anim_ambient::particle_dark)
      .field("particle_snow", &anim_ambient::particle_snow);
}

ENGINE_COMPONENT(anim_ambient_manualChanger) {
  type.field("animAmbient", &anim_ambient_manualChanger::animAmbient)
      .field("state", &anim_ambient_manualChanger::state)
      .field("time", &anim_ambient_manualChanger::time);
}

void anim_ambient::wake() {
  Refresher::Sec.add(this, &anim_ambient::Refresh_Sec);
  Refresher::Initiate.add(this, &anim_ambient::Refresh_Sec);
}

void anim_ambient::Refresh_Sec() {
  // The player check also guards preset_here, which reads the player without asking.
  if (lock_ != LockState::off || !player::ins) return;
  // The remainder makes the clock start over each day: with time_day at 1800, a passed time of
  // 4500 leaves 900 and gives 0.5.
  myAnim->set_float("time", engine::clamp01(float(std::fmod(player::ins->time->passed, time_day) / time_day)));
  show(preset_here());
}

void anim_ambient::Set_LockState(LockState state, float time) {
  constexpr float kHurried = 5;
  lock_ = state;
  myAnim->set_float("time", engine::clamp01(time));
  myAnim->speed = kHurried;
  show(state);
}

// Shows nothing itself: the locked preset and time stay until the next Refresh_Sec.
void anim_ambient::Unset_LockState() {
  lock_ = LockState::off;
  myAnim->speed = 1;
}

// The first match wins. A legend place outranks the rectangles, overlapping rectangles go by the
// order here, and the dimension counts only outside them all.
Preset anim_ambient::preset_here() const {
  const player_ship& ship = *player::ins->ship;
  const data_place_element* legend = player::ins->place->place_legend();
  if (legend && ship.isPlace(legend)) return Preset::legend;

  if (holds(rect_endplace, ship.position())) return Preset::dimension;
  if (holds(rect_foggy, ship.position())) return Preset::foggy;
  if (holds(rect_cold, ship.position())) return Preset::cold;
  if (holds(rect_dark, ship.position())) return Preset::dark;

  const player_dimension& dimension = *player::ins->dimension;
  if (dimension.is_base_dimension(false)) return Preset::normal;
  switch (dimension.current_dimension_difficulty) {
    case 2: return Preset::snow;
    case 3: return Preset::foggy;
    default: return Preset::dimension;
  }
}

// Sets each flag and effect on every call, so nothing of the previous preset stays on. The normal
// preset matches none of them and clears them all, while snow also raises the cold flag and its
// fog.
void anim_ambient::show(Preset preset) {
  const bool freezing = preset == Preset::cold || preset == Preset::snow;
  myAnim->set_bool("legend", preset == Preset::legend);
  // To an animator "end" is the end of a clip.
  myAnim->set_bool("end_of_sea", preset == Preset::dimension);
  myAnim->set_bool("foggy", preset == Preset::foggy);
  myAnim->set_bool("cold", freezing);
  myAnim->set_bool("dark", preset == Preset::dark);
  run(particle_coldfog, freezing);
  run(particle_snow, preset == Preset::snow);
  run(particle_dark, preset == Preset::legend || preset == Preset::dark || preset == Preset::dimension);
}

void anim_ambient_manualChanger::update() {
  if (animAmbient) animAmbient->Set_LockState(state, time);
}

}  // namespace reeflark
