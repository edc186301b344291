/*
 * Holds a streak level that Add_rampage raises one step at a time and that drops to zero at once,
 * not step by step, when its timer runs out.
 */
#include "gameplay/game_character.h"

#include <algorithm>

#include "core/refresher.h"
#include "engine/scene/world.h"
#include "gameplay/fishing_rules.h"
#include "player/shortcuts.h"

namespace reeflark {

void game_character::wake() { Refresher::Initiate.add(this, &game_character::Refresher_Init); }

void game_character::Refresher_Init() {
  rampage_lv_ = 0;
  rampage_time_ = 0;
}

void game_character::update() {
  if (rampage_lv_ == 0) return;

  rampage_time_ -= engine::delta_time();
  if (rampage_time_ <= 0) Refresher_Init();
}

void game_character::Add_rampage() {
  if (base_rank() < balance().rampage_need_rank) return;

  // At the highest level the streak stops growing, but each call still restarts the full 180
  // seconds.
  rampage_lv_ = std::min(rampage_lv_ + 1, player::ins->status.rampage_maxLv());
  rampage_time_ = RAMPAGE_TIME;
}

bool game_character::autofight_enabled() const { return has_perk(auto_perk::autofight); }

void game_character::Set_autofight(bool on) {
  if (on == autofight || !autofight_enabled()) return;

  autofight = on;
  Refresher::UI.raise();
}

}  // namespace reeflark
