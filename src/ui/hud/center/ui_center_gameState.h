#pragma once

#include <optional>

#include "ui/kit/kit.h"

namespace reeflark {

// The banner below the boat that says what to do now.
class ui_center_gameState : public ui_view {
 public:
  enum class anim_state { sleep, harbor, idle, wait, found, fight, done };

  void Set_State(anim_state state_target);
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  anim_state state_now = anim_state::idle;
  bool success_ = false;
  // One banner whispers and the other shouts.
  HyperText* hint_ = nullptr;
  HyperText* shout_ = nullptr;
  engine::Node* ripple_ = nullptr;
  kit::PopIn* pop_ = nullptr;
};

}  // namespace reeflark
