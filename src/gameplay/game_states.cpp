// The fishing loop's states, one routine each. A routine that changes the state still runs to its next wait.
#include <fmt/core.h>

#include <algorithm>

#include "data/data_fish.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "data/data_skill.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "gameplay/fishing_rules.h"
#include "gameplay/game.h"
#include "gameplay/game_character.h"
#include "gameplay/game_fish.h"
#include "gameplay/game_fish_tracker.h"
#include "gameplay/game_turret.h"
#include "player/feedback.h"
#include "player/player_fish.h"
#include "player/player_quest.h"
#include "player/player_ship.h"
#include "player/player_skill.h"
#include "player/shortcuts.h"
#include "presentation/actors/anim_character.h"
#include "presentation/actors/anim_fish.h"
#include "presentation/actors/anim_pet.h"
#include "presentation/anim.h"
#include "presentation/cam.h"
#include "presentation/cameras/cam_game.h"
#include "presentation/sound.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_popup.h"

namespace reeflark {
namespace {

using angler_clip = anim_character::state;
using fish_clip = anim_fish::state;

// At 0.5 a second, a charge_max() of 1 is reached after two seconds.
constexpr float kChargePerSecond = 0.5F;
constexpr float kShortestBiteByHand = 2;
constexpr std::string_view kChargeChannel = "fishing";
constexpr std::string_view kSplashChannel = "fish_fight";
constexpr std::string_view kMusicChannel = "fish_fight_2";

void play(angler_clip clip) { anim::ins->character->Anim_Play(clip); }

void play(angler_clip angler, fish_clip fish) {
  play(angler);
  anim::ins->fish->Anim_Play(fish);
}

void wake_pet(bool fighting) {
  anim::ins->pet->set_sleeping(false);
  anim::ins->pet->set_fighting(fighting);
}

void look_from(const engine::Handle<engine::Node> cam_game::*viewpoint) {
  cam::ins->game->pos_target = cam::ins->game->*viewpoint;
}

// The fish skill shortens every wait of the loop.
float hastened(float seconds) { return seconds / player::ins->skill->Get_mult_now(data::ins->skill->fish()); }

bool fish_skill_boosted() { return player::ins->skill->dic.value_or(data::ins->skill->fish(), {}).boost_enabled; }

// Before the first catch, a bite neither comes nor slips away while a tutorial, card or window covers the sea: a
// newcomer who is reading has not seen it.
bool first_bite_held() { return before_first_catch() && ui::ins->alert->sea_covered(); }

// Tells the player when it has.
bool ship_left_its_waters(const data_fish_element& fish) {
  if (!fish.need_place || player::ins->ship->isPlace(fish.need_place)) return false;

  refuse("alert_fish_needPlace");
  return true;
}

// A fish's own track wins over its type's: with an empty bgm, a boss gets "bgm_fish_fight_boss".
std::string fight_music(const data_fish_element& fish) {
  return fish.bgm.empty() ? fmt::format("bgm_fish_fight_{}", engine::enum_name(fish.type)) : fish.bgm;
}

}  // namespace

// The number of the state is the index into the table, so a new state needs its routine at the
// same position.
engine::Routine game::routine_of(state target) {
  // In the order of the states.
  static constexpr std::array kRoutines{&game::IE_Sleep,      &game::IE_SleepToIdle, &game::IE_Idle,
                                        &game::IE_Charge,     &game::IE_Shot,        &game::IE_Wait,
                                        &game::IE_WaitToIdle, &game::IE_Found,       &game::IE_Initiate,
                                        &game::IE_Fight,      &game::IE_FightDone,   &game::IE_Done};
  // Catches a missing routine, but not two in the wrong order.
  static_assert(kRoutines.size() == engine::enum_count<state>);
  return (this->*kRoutines.at(static_cast<size_t>(target)))();
}

// Runs on time_left, which the wait, the bite and the fight also use, so only one countdown can be
// under way. With zero or less it ends without waiting a frame.
engine::Routine game::count_down(float seconds) {
  time_left = seconds;
  while (time_left > 0) {
    co_await engine::next_frame();
    time_left -= engine::delta_time();
  }
}

// An animator enters its new clip a frame after the trigger.
engine::Routine game::angler_clip_ended() {
  co_await engine::next_frame();
  co_await count_down(anim::ins->character->Anim_Length());
}

engine::Routine game::fish_clip_ended() {
  co_await engine::next_frame();
  co_await count_down(anim::ins->fish->Anim_Length());
}

// Ends at once and names no next state; waking is started from outside this routine.
engine::Routine game::IE_Sleep() {
  charge_now_ = 0;
  play(angler_clip::sleep);
  anim::ins->pet->ResetAndSleep();
  co_return;
}

engine::Routine game::IE_SleepToIdle() {
  charge_now_ = 0;
  play(angler_clip::sleep_to_idle);
  wake_pet(false);
  co_await angler_clip_ended();

  if (before_first_catch()) ui::ins->popup->Add_tutorial("tutorial_start");
  player::ins->quest->Add_Quest_List(data::ins->quest->Get_Current_Rank_Quest_List());
  Set_State(state::idle);
}

engine::Routine game::IE_Idle() {
  // A request left over from the last state would otherwise send the next charge or wait straight
  // back.
  forceIdle = false;
  charge_now_ = 0;
  play(angler_clip::idle, fish_clip::idle);
  wake_pet(false);

  while (!std::exchange(forceShot, false) || !has_perk(pin_perk::cast_on_leaving)) co_await engine::next_frame();
  // Reached when forceShot was raised while the cast_on_leaving perk is held. The exchange above
  // clears the request even without the perk, so that it cannot fire later. No charge was built up
  // in this state, so the cast is given the full one.
  charge_now_ = charge_max();
  Set_State(state::shot);
}

// The loop has no end of its own: it runs until the state changes, here through forceIdle.
engine::Routine game::IE_Charge() {
  show_tip("alert_tip_fish_charge", kShortTip);
  play(angler_clip::charge);
  wake_pet(false);
  charge_now_ = 0;
  sound::ins->Play_Channel(kChargeChannel, "sfx_fish_charge", false, sound::group_type::sfx);

  while (true) {
    anim::ins->character->Anim_Set_charge(charge_now_);
    // Read anew each frame, so that a limit that changes during the charge holds at once; a charge
    // above a lowered limit drops to it.
    const float full = charge_max();
    charge_now_ = std::clamp(charge_now_ + engine::delta_time() * kChargePerSecond, 0.0F, full);
    if (charge_now_ >= full) sound::ins->Stop_Channel(kChargeChannel);
    if (forceIdle) Set_State(state::idle);
    co_await engine::next_frame();
  }
}

engine::Routine game::IE_Shot() {
  sound::ins->Stop_Channel(kChargeChannel);
  play(angler_clip::shot, fish_clip::idle);
  wake_pet(false);
  co_await angler_clip_ended();
  Set_State(state::wait);
}

engine::Routine game::IE_Wait() {
  const data_setting& setting = balance();
  // A draw of 6 seconds at a skill multiplier of 1.5 becomes a wait of 4.
  time_left = hastened(engine::world().random.range(setting.time_wait_min, setting.time_wait_max));
  while (time_left > 0) {
    co_await engine::next_frame();
    // The clock stands still, but the loop goes on, so forceIdle is still heard while the first
    // bite is held.
    if (!first_bite_held()) time_left -= engine::delta_time();
    if (forceIdle) Set_State(state::waitToIdle);
  }
  Set_State(state::found);
}

engine::Routine game::IE_WaitToIdle() {
  show_tip("alert_tip_fish_waitToIdle", kShortTip);
  play(angler_clip::wait_to_idle);
  co_await angler_clip_ended();
  Set_State(state::idle);
}

engine::Routine game::IE_Found() {
  show_tip("alert_tip_fish_found_vibrate", kLongTip);
  fish->Set_Fish(charge_now_);
  // Set_Fish can come back without a fish. This way out is taken before the fake dimension is
  // entered and before anything rings, and fish->fish() is dereferenced only after it.
  if (!fish->fish()) {
    engine::log_warning("No fish lives in these waters at this rank.");
    Set_State(state::waitToIdle);
    co_return;
  }

  player::ins->dimension->onEnterFakeDimension();
  const bool needs_the_player = !has_perk(auto_perk::quiet_bites) || !fish->canAuto();
  if (needs_the_player) ring_for_attention();
  play(angler_clip::found);

  time_left = hastened(balance().time_found);
  // A bite meant for the player lasts at least two seconds: 0.8 becomes 2, while 3 stays 3. A
  // boost of the fish skill lifts this floor, and 0.8 stays 0.8.
  if (needs_the_player && !fish_skill_boosted()) time_left = std::max(time_left, kShortestBiteByHand);
  while (time_left > 0) {
    co_await engine::next_frame();
    if (ship_left_its_waters(*fish->fish())) break;
    if (!first_bite_held()) time_left -= engine::delta_time();
    if (forceIdle) Set_State(state::waitToIdle);
  }
  // Settled when the wait ends, so a change of autofight during the bite still counts. With
  // autofight off, a fish that cannot be caught automatically takes the automatic way too, where
  // it may fail.
  auto_catch_ = fish->canAuto() || !character->autofight;
  Set_State(state::initiate);
}

// Two of the four ways skip the fight and go straight to done, so success_ has to be set here for
// them. The other two lead to IE_Fight, which sets it at its end.
engine::Routine game::IE_Initiate() {
  const data_fish::Type type = fish->fish()->type;
  const bool hidden = type == data_fish::Type::hidden;

  if (auto_catch_) {
    // Hidden fish and those that count damage are lost in an automatic catch without asking
    // Auto_Success.
    success_ = !hidden && !fish->counts_damage() && player::ins->fish->Auto_Success(fish->fish(), fish->lv());
    play(success_ ? angler_clip::initiate_success : angler_clip::initiate_fail,
         success_ ? fish_clip::auto_success : fish_clip::auto_fail);
    co_await angler_clip_ended();
    Set_State(state::done);
  } else if (hidden) {
    success_ = true;
    play(angler_clip::initiate_success, fish_clip::auto_success);
    co_await fish_clip_ended();
    Set_State(state::done);
  } else if (fish->counts_damage()) {
    success_ = true;
    play(angler_clip::initiate_success, fish_clip::initiate_fight);
    co_await fish_clip_ended();
    look_from(&cam_game::pos_fight_legend);
    Set_State(state::fight);
  } else {
    play(angler_clip::initiate_success, fish_clip::initiate_fight);
    if (type == data_fish::Type::boss) look_from(&cam_game::pos_fight_boss);
    co_await angler_clip_ended();
    Set_State(state::fight);
  }
}

engine::Routine game::IE_Fight() {
  const data_fish_element& hooked = *fish->fish();
  show_tip("alert_tip_fish_fight", kLongTip);
  play(angler_clip::fight, fish_clip::fight);
  wake_pet(true);
  // The turrets' own routines run only while the state is fight, so IE_FightDone need not stop
  // them.
  for (game_turret* slot : turret) slot->Init_Fight();

  time_left = fish->time();
  life_left_ = fish->life();
  sound::ins->Play_Channel(kSplashChannel, "ambient_fish_fight", true, sound::group_type::ambient);
  sound::ins->Play_Channel(kMusicChannel, fight_music(hooked), true, sound::group_type::bgm);
  anim::ins->fish->Play_Particle_Water(true);
  if (hooked.type == data_fish::Type::infinite) fish_infinite->Play();
  if (hooked.type == data_fish::Type::legend) fish_legend->Play();

  // A fish that counts damage is not beaten early: the fight goes on however low its life gets.
  const bool on_time_alone = fish->counts_damage();
  while (time_left > 0 && (on_time_alone || life_left_ > 0)) {
    co_await engine::next_frame();
    if (ship_left_its_waters(hooked)) break;
    time_left = std::max(time_left - engine::delta_time(), 0.0F);
  }
  // Judged by life, not by time: a last hit in the frame in which time_left reaches 0 still wins.
  // A fish that counts damage is a success by itself.
  success_ = on_time_alone || life_left_ <= 0;
  Set_State(state::fightDone);
}

engine::Routine game::IE_FightDone() {
  look_from(&cam_game::pos_idle);
  sound::ins->Stop_Channel(kSplashChannel);
  sound::ins->Stop_Channel(kMusicChannel);
  anim::ins->fish->Play_Particle_Water(false);
  play(success_ ? angler_clip::fight_success : angler_clip::fight_fail,
       success_ ? fish_clip::fight_success : fish_clip::fight_fail);

  co_await engine::next_frame();
  // Waits for the longer clip: 1.2 seconds for the angler and 2 for the fish make 2, so that
  // neither is cut short.
  co_await count_down(std::max(anim::ins->character->Anim_Length(), anim::ins->fish->Anim_Length()));
  Set_State(state::done);
}

engine::Routine game::IE_Done() {
  fish->Finish_Fish(success_);
  anim::ins->fish->UnSet_Fish();
  player::ins->dimension->onExitFakeDimension();

  if (success_) {
    sound::ins->Play_Sfx("sfx_fx_success");
    play(angler_clip::done_success);
    anim::ins->pet->fighting_success();
  } else {
    sound::ins->Play_Sfx("sfx_fx_fail");
    play(angler_clip::done_fail);
    anim::ins->pet->fighting_fail();
  }

  co_await count_down(hastened(balance().time_done));
  // The next cast skips idle and charge, and charge_now_ is left as it was, so one charge serves a
  // whole run of casts until the loop goes back to idle.
  Set_State(player::ins->ship->isUnFishable() ? state::idle : state::shot);
}

}  // namespace reeflark
