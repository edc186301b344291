/*
 * Drives coroutines from one wait to the next. The scheduler steps a RunningRoutine, which resumes
 * its innermost frame; a co_await there either records a Wait, which ends the step, or makes an
 * awaited part the new innermost frame. A finished part hands control back to its caller within
 * the same step. Stopped entries leave the scheduler's list only at the end of a frame, after the
 * last pass over it.
 */
#include "engine/scene/routine.h"

#include <optional>

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace engine {

struct RunningRoutine {
  // Owns the whole chain: an awaited part lives inside the frame that awaits it, so destroying
  // this one frees them all.
  std::optional<Routine> outermost;
  Routine::Frame innermost;
  std::optional<Wait> wait;
  double wait_began = 0;
  int64_t waiting_since_frame = 0;
  int64_t resumed_in_frame = -1;
  bool stepping = false;
  bool stopped = false;

  // A coroutine must not be destroyed while it executes, so a stop from within its own step only
  // sets the flag; step() calls this again once control is back.
  void stop() {
    stopped = true;
    if (!stepping) outermost.reset();
  }

  // Runs to the next wait, entering and leaving the routines that are awaited as parts of this one.
  void step() {
    wait.reset();
    stepping = true;
    std::exception_ptr failure;
    while (!wait && !stopped) {
      // A copy, because awaiting a part replaces innermost during the resume, and done() must be
      // asked of the frame that ran.
      const Routine::Frame frame = innermost;
      frame.resume();
      if (!frame.done()) continue;
      // Copied out before stop() frees the promise. A part's failure ends the whole routine; no
      // catch in the awaiting coroutine sees it.
      failure = frame.promise().failure;
      innermost = frame.promise().caller;
      if (failure || !innermost) stopped = true;
    }
    stepping = false;
    if (stopped) stop();
    if (failure) std::rethrow_exception(failure);
  }

  bool wait_is_over(const Time& time) const {
    // Thirty frames of 1/30 s must count as one second.
    constexpr double kRounding = 1e-6;
    switch (wait->until) {
      case Wait::Until::next_frame: return true;
      // The negated comparison lets a NaN duration end at once instead of never.
      case Wait::Until::seconds: return !(time.elapsed - wait_began + kRounding < wait->seconds);
      case Wait::Until::routine_ends: return !wait->routine.running();
      case Wait::Until::end_of_frame: return false;
    }
    return false;
  }
};

bool RoutineHandle::running() const {
  const auto routine = routine_.lock();
  return routine && !routine->stopped;
}

void RoutineHandle::stop() {
  if (const auto routine = routine_.lock()) routine->stop();
}

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

bool Routine::Suspend::await_ready() const {
  return wait.until == Wait::Until::routine_ends && !wait.routine.running();
}

void Routine::Suspend::await_suspend(Frame frame) {
  RunningRoutine& running = *frame.promise().running;
  running.wait = std::move(wait);
  // Together with the frame number this makes even seconds(0) last until a later frame, since
  // resume_due() skips waits begun in the current one.
  running.wait_began = world().time.elapsed;
  running.waiting_since_frame = world().time.frame;
}

// Sets no wait, so the loop in step() goes straight on into the part and no frame passes.
void Routine::Call::await_suspend(Frame caller) const {
  promise_type& promise = part.frame().promise();
  promise.caller = caller;
  promise.running = caller.promise().running;
  promise.running->innermost = part.frame();
}

RoutineHandle RoutineScheduler::add(Routine routine) {
  const auto& running = routines_.emplace_back(std::make_shared<RunningRoutine>());
  running->innermost = routine.frame();
  running->innermost.promise().running = running.get();
  running->outermost.emplace(std::move(routine));
  return RoutineHandle(running);
}

void RoutineScheduler::run_first_step() { routines_.back()->step(); }

template <class IsDue>
void RoutineScheduler::resume_each(IsDue is_due) {
  const int64_t frame = world().time.frame;
  // A step may start routines, which are appended and would move the list from under an iterator.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): it grows
    RunningRoutine& routine = *routines_[i];
    // A routine resumed by resume_due() in frame 5 that then awaits end_of_frame is passed over at
    // the end of frame 5 and goes on at the end of frame 6.
    if (routine.stopped || !routine.wait || routine.resumed_in_frame == frame || !is_due(routine)) continue;
    routine.resumed_in_frame = frame;
    routine.step();
  }
}

void RoutineScheduler::resume_due() {
  const Time& time = world().time;
  resume_each(
      [&](const auto& routine) { return routine.waiting_since_frame < time.frame && routine.wait_is_over(time); });
}

void RoutineScheduler::resume_at_frame_end() {
  resume_each([](const auto& routine) { return routine.wait->until == Wait::Until::end_of_frame; });
  std::erase_if(routines_, [](const auto& routine) { return routine->stopped; });
}

}  // namespace engine
