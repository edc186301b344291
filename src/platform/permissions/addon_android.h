#pragma once

#include "platform/permissions/permission_check.h"

namespace reeflark {

// Asks for permissions from inside the game, through its own dialogs. The game needs none there at present.
class addon_android : public PermissionCheck {
 public:
  bool isDone = false;

  // Ends once every permission is held.
  engine::Routine IE_Check();

  void showPermissionDescription(const Names& needPermission) override;
  void showGameNotiQuit() override;

 private:
  void on_granted() override { isDone = true; }
};

}  // namespace reeflark
