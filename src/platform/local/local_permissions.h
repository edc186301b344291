#pragma once

#include "engine/base/handle.h"
#include "platform/permissions/permission_plugin.h"

namespace reeflark {

// A desktop asks for no permissions, so all are held unless a test says otherwise.
class LocalPermissions : public PermissionPlugin, public engine::Object {
 public:
  using Interface = PermissionPlugin;

  bool held = true;
  bool wants_explanation = false;
  bool player_grants = true;

  bool checkPermission(const std::string& /*name*/) override { return held; }
  bool shouldShowRequestPermissionRationale(const std::string& /*name*/) override { return wants_explanation; }
  void requestPermission(const std::string& object, const std::string& method, const std::string& names) override;
  void setPluginDebug(bool /*debug*/) override {}
};

}  // namespace reeflark
