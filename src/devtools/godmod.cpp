/*
 * Turns slider positions into speed multipliers, but only in god mode. Setters store what
 * cheat_with() returns, which is 0 outside god mode, and getters compute the multiplier afresh.
 */
#include "devtools/godmod.h"

#include "core/main_hub.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "player/player_setting.h"

namespace reeflark {
namespace {

// A slider at 0 gives 1, the normal speed; at 0.5 with a rate of 30 it gives 16.
float multiplier(float slider, float rate) { return godmod::isGodmod() ? slider * rate + 1 : 1; }

float cheat_with(float slider) {
  if (!godmod::isGodmod()) return 0;
  player::ins->setting->Set_Godmod();
  return slider;
}

}  // namespace

bool godmod::isGodmod() { return Main::ins && Main::ins->BuildOptions.Godmod; }

float godmod::time_mult() const { return multiplier(_time_mult, time_rate); }
float godmod::speed_mult() const { return multiplier(_speed_mult, speed_rate); }
float godmod::haste_mult() const { return multiplier(_haste_mult, haste_rate); }

void godmod::set_time_mult(float slider) { _time_mult = cheat_with(slider); }
void godmod::set_speed_mult(float slider) { _speed_mult = cheat_with(slider); }

void godmod::set_haste_mult(float slider) {
  _haste_mult = cheat_with(slider);
  // Haste has to be pushed into the world's clock here.
  if (isGodmod()) engine::world().time.scale = haste_mult();
}

}  // namespace reeflark
