#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reeflark {

// Gets a list of permissions: explains them when the system advises it, asks once, and gives up on a refusal.
class PermissionCheck : public engine::Component {
 public:
  using Names = std::vector<std::string>;

  static constexpr std::string_view string_prefix = "android.permission.";

  Names _permissionNames;

  void requestPermission();
  void requestPermission(const Names& requestPermissionNames);
  void onRequestPermissionResult(bool success, const Names& failPermission);

  // Those that are missing, and those that need explaining.
  static Names checkPermission(Names permissionNames);
  static Names getNeedDescriptionPermission(Names requestPermissionNames);

  // Its button goes on to request the same list.
  virtual void showPermissionDescription(const Names& needPermission) = 0;
  virtual void showGameNotiQuit() = 0;

 protected:
  static std::string short_name(std::string_view permission);
  virtual void on_granted() = 0;
};

}  // namespace reeflark
