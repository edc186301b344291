// Calls its listeners in the order added. It may be raised inside itself, and listeners may come and go meanwhile:
// one that is added is called from the next raise, one that is removed is not called. A listener ends with its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void add(const Object& owner, std::function<void(Args...)> listener) {
    if (!state_) state_ = std::make_shared<State>();
    state_->sweep();
    state_->listeners.push_back(std::make_unique<Listener>(Listener{&owner, std::move(listener)}));
  }

  template <class T, class Base>
  void add(T* owner, void (Base::*method)(Args...)) {
    add(*owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  // Removes every listener of this owner.
  void remove(const Object& owner) {
    if (!state_) return;
    for (auto& listener : state_->listeners) {
      if (listener->owner == &owner) listener->owner = nullptr;
    }
    state_->sweep();
  }

  void raise(Args... args) const {
    // A listener may destroy the event itself.
    const std::shared_ptr<State> state = state_;
    if (!state) return;
    const Raising raising(*state);
    for (size_t i = 0, count = state->listeners.size(); i < count; ++i) {
      const Listener& listener = *state->listeners[i];
      if (listener.owner) listener.call(args...);
    }
  }

 private:
  struct Listener {
    Handle<const Object> owner;
    std::function<void(Args...)> call;
  };

  struct State {
    std::vector<std::unique_ptr<Listener>> listeners;
    int raising = 0;

    void sweep() {
      if (raising == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
    }
  };

  struct Raising {
    State& state;
    explicit Raising(State& raised) : state(raised) { ++state.raising; }
    ~Raising() { --state.raising; }
  };

  std::shared_ptr<State> state_;
};

}  // namespace engine
