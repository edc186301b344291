#pragma once

#include "engine/scene/component.h"

namespace reeflark {

// The social network's app events.
class addon_facebook : public engine::Component {
 public:
  bool mIsFaceBookActivation = false;

  void Initialize();
  void InitCallback();
  void OnHideGame(bool isGameShown);
  void LogRank();
  void LogRank(int rank_achieved);
};

// Switches the collection of analytics on where the device supports it.
class addon_firebase : public engine::Component {
 public:
  void Initialize();
};

class addon_rank_analytics : public engine::Component {
 public:
  void LogRank(int rank_achieved);
};

}  // namespace reeflark
