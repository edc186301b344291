#pragma once

#include "engine/scene/component.h"

namespace reeflark {

// A scene's single instance of T, reached as T::ins from its wake to its end. A second one removes itself.
template <class T>
class Hub : public engine::Component {
 public:
  static inline T* ins = nullptr;

  ~Hub() override {
    if (registered_) ins = nullptr;
  }

  void wake() final {
    if (registered_) return;
    if (ins) return destroy();
    ins = static_cast<T*>(this);
    registered_ = true;
    wake_hub();
  }

 protected:
  virtual void wake_hub() {}

 private:
  bool registered_ = false;
};

}  // namespace reeflark
