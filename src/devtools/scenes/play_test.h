/*
 * Declares the screen that runs the fishing loop: pointer events arrive through the two overrides,
 * act according to state_now and start the IE_ routines through Run(). The figures are public and
 * read as the routines go, so a changed duration counts from its next use.
 */
#pragma once

#include "devtools/dev_controls.h"
#include "engine/input/input.h"

namespace reeflark {

// The fishing loop's timing and touches, with bars in place of a sea.
class Play_Test : public dev::View, public engine::PointerHandler {
 public:
  enum class state { idle, charge, shot, wait, found, initiate, fight_idle, done };

  state state_now = state::idle;
  float charge_now = 0;
  float life_max = 100;
  float life_left = 0;
  // Seconds, like the other time_ fields.
  float time_max = 15;
  float time_left = 0;
  float damage = 20;
  float time_shot = 0.5F;
  float time_wait = 2;
  float time_found = 1;
  float time_initiate = 0.5F;
  float time_done = 1;

  void PointerDown();
  void PointerUp();
  void Set_State(state targetState);
  void Add_Log(const std::string& text);

  void on_pointer_down(const engine::Pointer& /*pointer*/) override { PointerDown(); }
  void on_pointer_up(const engine::Pointer& /*pointer*/) override { PointerUp(); }

 private:
  void Build(kit::Ui root) override;
  void Run(engine::Routine routine);
  engine::Routine IE_Charge();
  engine::Routine IE_Shot();
  engine::Routine IE_Initiate();
  engine::Routine IE_Done();

  // The one routine in progress, which Run() replaces.
  engine::RoutineHandle running_;
  // Null until Build() sets them, so Set_State() and Add_Log() must not run before it.
  HyperText* text_state = nullptr;
  HyperText* text_log = nullptr;
  kit::Bar* bar_charge = nullptr;
  kit::Bar* bar_life = nullptr;
  kit::Bar* bar_time = nullptr;
};

}  // namespace reeflark
