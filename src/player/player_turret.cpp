/*
 * Computes a turret's damage from its level and sells it upgrades for gold. Levels are read and
 * written through lv and set_lv, which pick the level of the current dimension, so the rest of the
 * code need not know which one is active. Only Load and Save touch both.
 */
#include "player/player_turret.h"

#include "core/refresher.h"
#include "data/data_currency.h"
#include "devtools/godmod.h"
#include "player/feedback.h"
#include "player/player_enhance.h"
#include "player/player_skin.h"
#include "player/shortcuts.h"
#include "presentation/actors/anim_turret.h"
#include "presentation/anim.h"

namespace reeflark {

const data_setting_turret& player_turret::tuning() const { return balance().turret.at(no); }

int player_turret::lv() const { return in_parallel() ? lv_parallel : lv_base; }

void player_turret::set_lv(int value) { (in_parallel() ? lv_parallel : lv_base) = value; }

bool player_turret::canUse() const { return base_rank() >= tuning().need_rank; }

// The enhancement scales the level part and not the base: base 1, 0.1 per level, level 10 and an
// enhancement of 0.5 give 1 + 0.1 * 10 * 1.5 = 2.5.
float player_turret::dps_mult(int level) const {
  const float enhanced = 1 + player::ins->enhance->Get_stat_now(tuning().enhance);
  return tuning().dps_base + tuning().dps_mult * static_cast<float>(level) * enhanced;
}

double player_turret::dps(int level) const {
  if (!canUse()) return 0;
  return player::ins->character->dps_character() * dps_mult(level) * player::ins->skin->factor(skinType);
}

double player_turret::damage() const { return dps(lv()) * tuning().attack_term; }

bool player_turret::canUpgrade() const {
  return canUse() && lv() < level_cap() && wallet().gold().Can_Use(tuning().gold_need(lv()));
}

void player_turret::Upgrade() {
  if (!canUse()) return;
  // The cap is tested before payment so that no gold is spent at the top level.
  if (lv() >= level_cap()) return refuse("alert_lvMax");
  if (!wallet().Try_Use({data::ins->currecny->gold(), tuning().gold_need(lv())}, "alert_no_gold")) return;

  // Comes after payment, because the price is looked up by the level being left.
  set_lv(lv() + 1);
  anim::ins->turret.at(no)->Anim_Play(anim_turret::State::upgrade);
  play_sfx("sfx_fx_upgrade");
  Refresher::UI.raise();
}

void player_turret::Godmod_LvMax() {
  if (godmod::isGodmod()) set_lv(level_cap());
}

void player_turret::Load(const engine::Json& save) {
  const std::string key = std::to_string(no);
  // A turret with no saved level starts at 1 in either dimension.
  lv_base = save["turret"][key]["lv"].as_int(1);
  lv_parallel = save["turret_parallel"][key]["lv"].as_int(1);
}

// All turrets share these two sections.
void player_turret::Save(engine::Json& save) {
  const std::string key = std::to_string(no);
  save.edit("turret").edit(key).set("lv", lv_base);
  save.edit("turret_parallel").edit(key).set("lv", lv_parallel);
}

}  // namespace reeflark
