#pragma once

#include <vector>

#include "core/hub.h"

namespace reeflark {

class game_automove;
class game_balloon;
class game_character;
class game_fish;
class game_fish_infinite;
class game_fish_legend;
class game_helper;
class game_sonar;
class game_turret;

// The fishing loop: cast, wait, strike, fight, land the fish, and cast again. Each state is one routine (see
// game_states.cpp). Other parts of the game never change the state; they ask with Force_Idle and Force_Shot.
class game : public Hub<game> {
 public:
  enum class state {
    sleep,
    sleepToIdle,
    idle,
    charge,
    shot,
    wait,
    waitToIdle,
    found,
    initiate,
    fight,
    fightDone,
    done
  };

  game_fish* fish = nullptr;
  game_fish_legend* fish_legend = nullptr;
  game_fish_infinite* fish_infinite = nullptr;
  std::vector<game_turret*> turret;
  game_character* character = nullptr;
  game_balloon* balloon = nullptr;
  game_sonar* sonar = nullptr;
  game_automove* automove = nullptr;
  game_helper* helper = nullptr;

  bool forceIdle = false;
  bool forceShot = false;
  // Of the current timed phase. In a fight it is the fight's timer, which a fish that strikes back shortens.
  float time_left = 0;
  float crit_now = 0;

  state state_now() const { return state_now_; }
  bool started() const { return started_; }
  bool isFighting() const { return state_now_ >= state::found; }
  bool Is_Fighting_Legend() const;
  // The catch is settled without a fight.
  bool auto_() const { return auto_catch_; }
  bool success() const { return success_; }
  // The hooked fish's life; for a legend or infinite fish, the damage dealt so far.
  double life_left() const { return life_left_; }
  float charge_now() const { return charge_now_; }
  float charge_max() const;
  // Taps counted in the last second, and the same as a share of the most that count.
  int tps() const { return tps_; }
  float tps_rate() const;

  void Start_Game(bool started);
  void PointerDown();
  void PointerUp();
  void Set_State(state targetState);
  void Fight_Attack(double damage, bool isCrit);
  void Fight_Giveup();
  void Force_Idle();
  void Force_Idle_cancel() { forceIdle = false; }
  void Force_Shot();
  void Refresh_Initiate();

  void update() override;

 private:
  void wake_hub() override;
  void press_in_idle();
  void tap();
  engine::Routine IE_Add_tps();

  engine::Routine routine_of(state target);
  engine::Routine IE_Sleep();
  engine::Routine IE_SleepToIdle();
  engine::Routine IE_Idle();
  engine::Routine IE_Charge();
  engine::Routine IE_Shot();
  engine::Routine IE_Wait();
  engine::Routine IE_WaitToIdle();
  engine::Routine IE_Found();
  engine::Routine IE_Initiate();
  engine::Routine IE_Fight();
  engine::Routine IE_FightDone();
  engine::Routine IE_Done();

  engine::Routine count_down(float seconds);
  engine::Routine angler_clip_ended();
  engine::Routine fish_clip_ended();

  engine::RoutineHandle state_routine_;
  unsigned state_changes_ = 0;
  state state_now_ = state::sleep;
  bool started_ = false;
  bool auto_catch_ = false;
  bool success_ = false;
  double life_left_ = 0;
  float charge_now_ = 0;
  int tps_ = 0;
};

}  // namespace reeflark
