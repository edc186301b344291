/*
 * Narrows the wanted permissions to the missing ones, then either requests them through the plugin
 * or has the subclass explain them first. The plugin's answer comes back to
 * onRequestPermissionResult, which ends in on_granted or showGameNotiQuit.
 */
#include "platform/permissions/permission_check.h"

#include <fmt/format.h>

#include "core/my_debug.h"
#include "platform/permissions/jorb_plugin.h"

namespace reeflark {

void PermissionCheck::requestPermission() {
  const Names missing = checkPermission(_permissionNames);
  // With nothing missing, the granted path runs at once and the plugin shows no request.
  if (missing.empty()) return onRequestPermissionResult(true, {});
  for (const std::string& name : missing) MyDebug::Log("need permission : " + name);

  const size_t to_explain = getNeedDescriptionPermission(missing).size();
  MyDebug::Log(fmt::format("need description count for permission:  {}", to_explain));
  // One name that needs explaining sends the whole missing list to the explanation: with two
  // missing and one to explain, both are passed on.
  if (to_explain == 0) return requestPermission(missing);
  showPermissionDescription(missing);
}

void PermissionCheck::requestPermission(const Names& requestPermissionNames) {
  if (requestPermissionNames.empty()) return;
  for (const std::string& name : requestPermissionNames) MyDebug::Log("request permission : " + name);
  JorbPlugin::instance().requestPermission(fmt::to_string(fmt::join(requestPermissionNames, ",")),
                                           std::bind_front(&PermissionCheck::onRequestPermissionResult, this));
}

void PermissionCheck::onRequestPermissionResult(bool success, const Names& /*failPermission*/) {
  MyDebug::Log(fmt::format("requestPermission() {}", success));
  success ? on_granted() : showGameNotiQuit();
}

PermissionCheck::Names PermissionCheck::checkPermission(Names permissionNames) {
  // Erasing works on the by-value copy, so `_permissionNames` stays whole for the next check.
  std::erase_if(permissionNames, [](const std::string& name) { return JorbPlugin::instance().checkPermission(name); });
  return permissionNames;
}

PermissionCheck::Names PermissionCheck::getNeedDescriptionPermission(Names requestPermissionNames) {
  std::erase_if(requestPermissionNames, [](const std::string& name) {
    return !JorbPlugin::instance().shouldShowRequestPermissionRationale(name);
  });
  return requestPermissionNames;
}

// "android.permission.CAMERA" becomes "CAMERA"; a name without the prefix comes back unchanged.
std::string PermissionCheck::short_name(std::string_view permission) {
  return std::string(permission.substr(permission.starts_with(string_prefix) ? string_prefix.size() : 0));
}

}  // namespace reeflark
