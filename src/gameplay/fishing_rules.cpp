/*
 * Small rules shared by the fishing code, answered from the player's current state and settings;
 * the critical build-up is kept by the caller.
 */
#include "gameplay/fishing_rules.h"

#include "core/addon_setting.h"
#include "online/addon.h"
#include "player/player.h"
#include "player/player_mastery.h"
#include "player/player_record.h"
#include "player/player_ship.h"
#include "presentation/sound.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"

namespace reeflark {

// The enum value is the level needed, so level 3 holds the first three perks.
bool has_perk(auto_perk perk) { return player::ins->mastery->level("mastery_auto") >= static_cast<int>(perk); }

bool has_perk(pin_perk perk) { return player::ins->mastery->level("mastery_chargepin") >= static_cast<int>(perk); }

bool next_hit_is_critical(float& build_up) {
  // At a rate of 0.4 from 0, hits find 0, 0.4, 0.8 and 1.2: the fourth is critical and leaves 0.6.
  const bool critical = build_up > 1;
  if (critical) build_up -= 1;
  build_up += player::ins->status.crit_rate();
  return critical;
}

bool tips_wanted() { return addon::ins->setting->tip() == 1; }

void show_tip(std::string_view code, float seconds) {
  if (tips_wanted()) ui::ins->alert->tip(code, seconds);
}

bool before_first_catch() {
  const player_record_element* catches = player::ins->record->Get_Dic("record_fish_success");
  return catches && catches->isZero() && player::ins->ship->isStartPos();
}

void ring_for_attention() {
  addon::ins->setting->Vibrate_Play();
  sound::ins->Play_Sfx("sfx_fx_bell");
}

}  // namespace reeflark
