/*
 * Plays the fishing loop as a state machine driven by touches and timed routines. A press or
 * release acts only in the states that accept it, and Run() keeps a single routine going. A cast
 * passes through shot, wait and found; a tap on found leads through initiate to the fight, and
 * both a missed bite and a finished fight end in done, which casts again.
 */
#include "devtools/scenes/play_test.h"

#include "core/my_debug.h"
#include "engine/base/enum_names.h"
#include "engine/scene/world.h"
#include "ui/kit/kit.h"

namespace reeflark {

void Play_Test::Build(kit::Ui root) {
  const kit::Ui body = dev::window(root, "Fishing", kit::kWindowHeight);
  text_state = body.label("state", kit::kDisplay).height(36);
  const auto add_bar = [&](std::string_view text, Tone tone) -> kit::Bar* {
    const kit::Made<kit::Bar> bar = dev::row(body, text).bar("bar", tone).width(230);
    bar->set_value(0);
    return bar;
  };
  bar_charge = add_bar("Charge", Tone::gold);
  bar_life = add_bar("Life", Tone::red);
  bar_time = add_bar("Time", Tone::teal);
  text_log = body.child("log").grow().plate(Look::well).clips().label("text", kit::kNote).fill(8);
  text_log->top_aligned = true;
  text_log->smallest_scale = 1;
  dev::words(body, "Hold anywhere to charge, let go to cast, tap on a bite.", kit::kNote.centered());
  Set_State(state::idle);
}

void Play_Test::Set_State(state targetState) {
  const std::string_view name = engine::enum_name(targetState);
  // exchange() stores the new state and returns the old one, so a repeated state is not logged.
  // Build() relies on this to fill the label with idle without a log line.
  if (std::exchange(state_now, targetState) != targetState) Add_Log(fmt::format("state:{}", name));
  text_state->set_text(name);
}

void Play_Test::Add_Log(const std::string& text) {
  MyDebug::print(text);
  text_log->set_text(text + "\n" + text_log->text());
}

void Play_Test::PointerDown() {
  if (state_now == state::idle) return Run(IE_Charge());
  if (state_now == state::found) return Run(IE_Initiate());
  if (state_now != state::fight_idle) return;
  // With 20 damage against 100 life, the fifth press brings life to 0, and IE_Initiate() ends the
  // fight when it next resumes.
  life_left -= damage;
  bar_life->set_value(life_left / life_max);
}

void Play_Test::PointerUp() {
  // Casts at whatever charge was reached. A full charge waits here too, because IE_Charge() ends
  // without leaving its state.
  if (state_now == state::charge) return Run(IE_Shot());
  if (state_now != state::wait) return;
  // Without the stop, the pending IE_Shot() would still go on to found.
  running_.stop();
  Set_State(state::idle);
}

void Play_Test::Run(engine::Routine routine) {
  // A routine that calls Run() stops itself here, so that call must be its last step.
  running_.stop();
  running_ = start_routine(std::move(routine));
}

engine::Routine Play_Test::IE_Charge() {
  constexpr float kSecondsToFull = 2;
  Set_State(state::charge);
  for (charge_now = 0; charge_now < 1;) {
    co_await engine::next_frame();
    // A frame of 0.1 seconds adds 0.05, and the clamp makes the last step end exactly on 1.
    charge_now = engine::clamp01(charge_now + engine::delta_time() / kSecondsToFull);
    bar_charge->set_value(charge_now);
  }
}

engine::Routine Play_Test::IE_Shot() {
  Set_State(state::shot);
  co_await engine::seconds(time_shot);
  Set_State(state::wait);
  co_await engine::seconds(time_wait);
  Set_State(state::found);
  co_await engine::seconds(time_found);
  // Reached only when the bite was not tapped, as a tap replaces this routine with IE_Initiate().
  Run(IE_Done());
}

engine::Routine Play_Test::IE_Initiate() {
  Set_State(state::initiate);
  co_await engine::seconds(time_initiate);
  Set_State(state::fight_idle);
  // No co_await lies between the change of state and these resets, so no press can strike the last
  // fight's leftover life.
  life_left = life_max;
  time_left = time_max;
  bar_life->set_value(1);
  while (time_left > 0 && life_left > 0) {
    bar_time->set_value(time_left / time_max);
    co_await engine::next_frame();
    time_left -= engine::delta_time();
  }
  Run(IE_Done());
}

engine::Routine Play_Test::IE_Done() {
  Set_State(state::done);
  // After a missed bite these are still the last fight's figures, or the initial zeros.
  Add_Log(fmt::format("time_left:{} life_left:{}", time_left, life_left));
  co_await engine::seconds(time_done);
  Run(IE_Shot());
}

}  // namespace reeflark
