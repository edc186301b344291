#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// Hides its node while the server's clock is not usable. Whoever opens the node shows it again.
class Check_www : public engine::Component {
 public:
  void Refresh_UI_www();

  void on_enable() override;
  void on_disable() override { Refresher::UI.remove(*this); }
};

}  // namespace reeflark
