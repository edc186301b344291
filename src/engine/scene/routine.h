// Routines are coroutines that a component starts (Component::start_routine) and that read like the scene they play:
//
//   co_await engine::next_frame();      co_await engine::seconds(0.5F);      co_await engine::end_of_frame();
//   co_await Other();   // runs another routine as a part of this one
//   co_await running;   // waits for a RoutineHandle to end
//
// The first step runs inside the call that starts it, and none is resumed twice in a frame. Routines end when their
// owner is destroyed or its node becomes inactive. One may stop itself: the rest of that step still runs, and it is
// freed at its next wait. Take parameters by value, and do not write one as a lambda with captures.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RunningRoutine;

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  bool running() const;
  void stop();

 private:
  std::weak_ptr<RunningRoutine> routine_;
};

struct Wait {
  enum class Until { next_frame, seconds, end_of_frame, routine_ends };

  Until until = Until::next_frame;
  double seconds = 0;
  RoutineHandle routine;
};

inline Wait next_frame() { return {}; }
// Scaled seconds; at least until the next frame.
inline Wait seconds(double duration) { return {Wait::Until::seconds, duration, {}}; }
inline Wait end_of_frame() { return {Wait::Until::end_of_frame, 0, {}}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Suspend {
    Wait wait;
    bool await_ready() const;
    void await_suspend(Frame frame);
    void await_resume() const {}
  };
  struct Call;

  struct promise_type {
    RunningRoutine* running = nullptr;
    Frame caller;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Suspend await_transform(Wait wait) { return {std::move(wait)}; }
    Suspend await_transform(RoutineHandle other) { return {{Wait::Until::routine_ends, 0, std::move(other)}}; }
    Call await_transform(Routine part);
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine();

  Frame frame() const { return frame_; }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

struct Routine::Call {
  Routine part;
  bool await_ready() const { return false; }
  void await_suspend(Frame caller) const;
  void await_resume() const {}
};

inline Routine::Call Routine::promise_type::await_transform(Routine part) { return {std::move(part)}; }

}  // namespace engine
