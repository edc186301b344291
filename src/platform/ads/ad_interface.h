#pragma once

#include <functional>

#include "engine/base/handle.h"

namespace reeflark {

// One network that shows full-screen adverts.
class ITolvarInterstitialAdInterface : public engine::Object {
 public:
  using Action = std::function<void()>;

  virtual bool IsAdReady() const = 0;
  virtual void Initialize() = 0;
  // Whether a show has started. Any of the actions may be empty.
  virtual bool Show(Action OnShowSuccess, Action OnShowSkipped, Action OnShowFailed) = 0;
};

}  // namespace reeflark
