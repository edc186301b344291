/*
 * Works out which fish levels suit the angler now and colours any point of that range. now() takes
 * a snapshot from the player, whose equality lets a view skip repainting; Get_Color then works
 * from the snapshot alone.
 */
#include "ui/hud/center/level_band.h"

#include "player/player_turret.h"
#include "player/shortcuts.h"
#include "ui/kit/theme.h"

namespace reeflark {
namespace {

engine::Color blend(engine::Color from, engine::Color to, float rate, float start, float end) {
  // With no width between start and end it becomes a hard step, which avoids a division by zero,
  // as when mid_min equals mid.
  return engine::lerp(from, to, end > start ? (rate - start) / (end - start) : static_cast<float>(rate > start));
}

}  // namespace

level_band level_band::now() {
  const player_character& angler = *player::ins->character;
  return {.min = data_setting::Get_lvMin(angler.rank()),
          .max = data_setting::Get_lvMax(angler.rank()),
          .mid = angler.lv(),
          .mid_min = engine::saturating_add(angler.lv(), -mid_down()),
          .mid_max = engine::saturating_add(angler.lv(), mid_up()),
          .over_level = 1 - player::ins->status.exp_overLv_penalty()};
}

int level_band::mid_down() { return balance().exp_lvDiff_max(); }

int level_band::mid_up() {
  const player_character& angler = *player::ins->character;
  const player_status& status = player::ins->status;
  const int top = data_setting::Get_lvMax(angler.rank());
  // Also keeps the division below from a zero divisor, as own life and top life would be equal.
  if (angler.lv() == top) return 0;

  double dps = angler.dps_total() / data_setting::TPS_MAX * (data_setting::TPS_MAX + data_setting::TPS_OVER);
  for (const player_turret* turret : player::ins->turret) dps += turret->dps(turret->lv());
  dps *= status.crit_rate() * status.crit_mult() + 1;

  const double own_life = data_setting::Get_fish_life_base(angler.lv());
  // Places the damage between the fish life at the angler's level and at the top. With lives of
  // 100 and 1100, damage of 600 reaches 0.5, so level 20 under a top of 120 gets 50 levels more.
  const double reach = (dps - own_life) / (data_setting::Get_fish_life_base(top) - own_life);
  return engine::to_int(std::max(reach, 0.0) * (static_cast<double>(top) - angler.lv()));
}

engine::Color level_band::Get_Color(float rate) const {
  const engine::Color color_min = kit::shades(kit::Tone::grey).top;
  // An over_level of 0 keeps the full green, and 0.25 takes it a quarter of the way to grey.
  const engine::Color color_mid = engine::lerp(kit::shades(kit::Tone::green).top, color_min, over_level);
  const engine::Color color_mid_max = kit::shades(kit::Tone::gold).bottom;
  const engine::Color color_max = kit::shades(kit::Tone::red).bottom;

  if (rate <= Get_Rate(mid)) return blend(color_min, color_mid, rate, Get_Rate(mid_min), Get_Rate(mid));
  // With mid at 0.4 and mid_max at 0.6, a rate of 0.5 is halfway from green to amber. Where
  // mid_max equals mid, no rate gets here.
  if (rate <= Get_Rate(mid_max)) return blend(color_mid, color_mid_max, rate, Get_Rate(mid), Get_Rate(mid_max));
  return blend(color_mid_max, color_max, rate, Get_Rate(mid_max), 1);
}

}  // namespace reeflark
