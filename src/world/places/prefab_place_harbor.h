#pragma once

#include "engine/scene/component.h"

namespace reeflark {

// The tailor's harbor.
class prefab_place_harbor_003 : public engine::Component {
 public:
  void OnClick();
};

// The market's stall, which has no window to open.
class prefab_har_004 : public engine::Component {
 public:
  void Open_win() {}
};

}  // namespace reeflark
