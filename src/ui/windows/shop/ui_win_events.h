#pragma once

#include "data/data_fwd.h"
#include "ui/ui_win_base.h"

namespace reeflark {

// Shows the template of the event that is running today.
class ui_win_events : public ui_win_base {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  const data_events_element* events = nullptr;
  engine::Node* event_parent = nullptr;
  engine::Handle<engine::Node> content_;
  engine::Node* panel_empty = nullptr;
};

}  // namespace reeflark
