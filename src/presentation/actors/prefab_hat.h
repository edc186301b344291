#pragma once

#include "engine/scene/node.h"

namespace reeflark {

// On every hat's model. Either side's trimmings may be absent.
class prefab_hat : public engine::Component {
 public:
  engine::Handle<engine::Node> front;
  engine::Handle<engine::Node> back;

  void Refresh_Side(bool isFront);
};

}  // namespace reeflark
