/*
 * Runs fishing as a state machine: Set_State swaps the running routine for that of the new state,
 * and presses and releases become state changes or, in a fight, taps. A tap passes the rate limit
 * and the critical build-up, then reaches Fight_Attack, which moves life_left_. Force_Idle and
 * Force_Shot do not change the state themselves but leave flags.
 */
#include "gameplay/game.h"

#include <fmt/core.h>

#include "core/addon_setting.h"
#include "core/refresher.h"
#include "data/data_fish.h"
#include "data/data_place.h"
#include "data/data_setting.h"
#include "devtools/godmod.h"
#include "engine/base/enum_names.h"
#include "gameplay/fishing_rules.h"
#include "gameplay/game_fish.h"
#include "online/addon.h"
#include "player/feedback.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_ship.h"
#include "presentation/actors/anim_character.h"
#include "presentation/actors/anim_fish.h"
#include "presentation/anim.h"
#include "presentation/cam.h"
#include "presentation/cameras/cam_game.h"
#include "presentation/sound.h"
#include "ui/hud/center/ui_center.h"
#include "ui/hud/center/ui_center_pin.h"
#include "ui/ui.h"
#include "ui/ui_global_tab.h"
#include "ui/ui_warning.h"
#include "ui/ui_win.h"

namespace reeflark {
namespace {

constexpr int kMostTapsInASecond = data_setting::TPS_MAX + data_setting::TPS_OVER;

}  // namespace

void game::wake_hub() { Refresher::Initiate.add(this, &game::Refresh_Initiate); }

void game::Refresh_Initiate() {
  Set_State(state::sleep);
  crit_now = 0;
}

void game::update() {
  // Presses on each update of a fight; the limit in tap still holds.
  if (state_now_ == state::fight && godmod::isGodmod()) PointerDown();
}

bool game::Is_Fighting_Legend() const {
  return isFighting() && fish->fish() && fish->fish()->type == data_fish::Type::legend;
}

float game::charge_max() const { return has_perk(pin_perk::pin) ? ui::ins->center->pin->normalized_value() : 1; }

float game::tps_rate() const { return static_cast<float>(tps_) / kMostTapsInASecond; }

void game::Start_Game(bool started) {
  ui::ins->warning->Close();
  ui::ins->window->CloseAll();
  ui::ins->tab_bottom->Close_All();
  cam::ins->Set_Mod(cam::mode::main);
  ui::ins->Set_Started(started);

  cam_game& rig = *cam::ins->game;
  if (started) {
    rig.pos_target = rig.pos_idle;
  } else {
    rig.Set_Pos(rig.pos_start);
  }
  anim::ins->fish->Play_Particle_Water(false);
  started_ = started;
}

void game::Set_State(state targetState) {
  state_routine_.stop();
  state_now_ = targetState;
  // Say this change is 5 and the routine's first step calls Set_State again: the inner call makes
  // it 6 and stores its handle. Back here 5 no longer matches, so the older routine is stopped
  // instead of replacing the newer handle.
  const unsigned this_change = ++state_changes_;
  engine::RoutineHandle routine = start_routine(routine_of(targetState));
  // A routine's first step may change the state again, and that later change stands.
  if (this_change == state_changes_) {
    state_routine_ = routine;
  } else {
    routine.stop();
  }
  Refresher::UI.raise();
}

void game::Force_Idle() {
  if (state_now_ != state::idle) forceIdle = true;
}

void game::Force_Shot() {
  if (!has_perk(pin_perk::cast_on_leaving)) return;

  // The wish to idle is dropped in any state, but a cast is asked for only from the two states
  // below.
  forceIdle = false;
  if (state_now_ == state::idle || state_now_ == state::waitToIdle) forceShot = true;
}

void game::PointerDown() {
  if (!player::isLoaded()) return;

  switch (state_now_) {
    case state::sleep: return Set_State(state::sleepToIdle);
    case state::idle: return press_in_idle();
    // Cleared before the change, since the first step of the new routine may run inside Set_State.
    case state::found: auto_catch_ = false; return Set_State(state::initiate);
    case state::fight: return tap();
    default: return;
  }
}

void game::PointerUp() {
  // A release in another state does nothing, so a refused press does not cast when it ends.
  if (player::isLoaded() && state_now_ == state::charge) Set_State(state::shot);
}

void game::press_in_idle() {
  const player_ship& ship = *player::ins->ship;
  if (!ship.isUnFishable()) return Set_State(state::charge);

  if (addon::ins->setting->tip() >= 1) {
    refuse(fmt::format("alert_is_{}", engine::enum_name(ship.place_now()->type)));
  }
}

void game::tap() {
  // A tap over the limit is lost whole: no damage and no critical build-up.
  if (tps_ >= kMostTapsInASecond) return;

  const bool isCrit = next_hit_is_critical(crit_now);
  // TPS_MAX taps in a second add up to dps_total before criticals; TPS_OVER leaves room for a
  // little more.
  Fight_Attack(player::ins->character->dps_total() / data_setting::TPS_MAX, isCrit);
  start_routine(IE_Add_tps());
}

// Runs once per tap and takes its own count back after a second, so tps_ is the number of taps in
// the last second.
engine::Routine game::IE_Add_tps() {
  ++tps_;
  anim::ins->character->Anim_Set_tps(tps_rate());
  anim::ins->fish->Anim_Touch();
  sound::ins->Play_Sfx("sfx_pop_neg");
  co_await engine::seconds(1);
  --tps_;
  anim::ins->character->Anim_Set_tps(tps_rate());
}

void game::Fight_Attack(double damage, bool isCrit) {
  if (state_now_ != state::fight) return;

  if (isCrit) damage *= player::ins->status.crit_mult();
  // For such a fish life_left_ climbs as a total of damage. For others the hit is cut to what is
  // left: 50 on 30 shows 30 and leaves 0.
  if (fish->counts_damage()) {
    life_left_ += damage;
  } else {
    damage = std::min(damage, life_left_);
    life_left_ -= damage;
  }
  ui::FishDmg(damage, isCrit);
}

void game::Fight_Giveup() {
  if (state_now_ != state::fight) return;

  // Set before the state changes, because the next routine may start at once.
  success_ = false;
  Set_State(state::fightDone);
}

}  // namespace reeflark
