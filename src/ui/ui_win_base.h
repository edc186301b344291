#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// A window is open exactly when its node is active. One that overrides Build usually starts with Frame().
class ui_win_base : public ui_view {
 public:
  engine::Handle<engine::Node> win_parent;  // shown again when this one closes

  void Close();
  // Hides this window and opens another, which comes back to this one when it closes.
  void Open_Child(std::string_view name);

  void on_disable() override;

 protected:
  // The standard frame with its close button wired; gives the column inside. A height of 0 fits the content.
  kit::Ui Frame(std::string_view title_code, std::string_view icon, float height = kit::kWindowHeight);

 private:
  bool awaits_child() const;

  engine::Handle<engine::Node> opener_;  // stands in for win_parent until this one closes
};

}  // namespace reeflark
