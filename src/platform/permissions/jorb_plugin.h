#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reeflark {

class PermissionPlugin;

// The scene's end of the permission plugin: the object to which its answers are addressed.
class JorbPlugin : public engine::Component {
 public:
  using RequestPermissionResult = std::function<void(bool success, const std::vector<std::string>& failPermission)>;

  // The running scene's, made when it has none.
  static JorbPlugin& instance();

  void init();
  void setPluginDebug(bool debug);
  bool checkPermission(const std::string& permissionName);
  bool shouldShowRequestPermissionRationale(const std::string& permissionName);
  // Replaces a request that is still waiting for its answer.
  void requestPermission(const std::string& permissionNames, RequestPermissionResult resultDelegate);
  void onRequestPermission(const std::string& result);

 private:
  PermissionPlugin* pluginObj = nullptr;
  RequestPermissionResult _requestResultDelegate;
};

}  // namespace reeflark
