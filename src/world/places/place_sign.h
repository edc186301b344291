#pragma once

#include "engine/scene/component.h"

namespace reeflark {

// A place's sign stands high in its scenery. While a page is open the camera pulls back and lifts the sign under the
// HUD's top bar, where it would show between the pills, so meanwhile it steps aside.
class place_sign : public engine::Component {
 public:
  void late_update() override;
};

}  // namespace reeflark
