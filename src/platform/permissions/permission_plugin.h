#pragma once

#include <string>

namespace reeflark {

// The phone's side of runtime permissions; on Android, the Java class com.jorb.jorbplugin.JorbPlugin.
class PermissionPlugin {
 public:
  virtual ~PermissionPlugin() = default;

  virtual bool checkPermission(const std::string& name) = 0;
  virtual bool shouldShowRequestPermissionRationale(const std::string& name) = 0;
  // Asks the player, and on a later frame sends the refused names to a method of a scene object.
  // Both lists are joined by ",".
  virtual void requestPermission(const std::string& object, const std::string& method, const std::string& names) = 0;
  virtual void setPluginDebug(bool debug) = 0;
};

}  // namespace reeflark
