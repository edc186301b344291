// A Handle reads as none once its target is gone. Whatever outlives a call holds one instead of a raw pointer.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// Base of everything that a Handle can point at or that can own an event listener.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void abort_on_empty_handle();

// T may be an incomplete type wherever the handle is only stored, copied or tested.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), alive_(target ? static_cast<const Object*>(target)->alive_ : nullptr) {}
  template <std::derived_from<T> U>
  Handle(U& target) : Handle(static_cast<T*>(&target)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (!target) abort_on_empty_handle();
    return *target;
  }

  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
