/*
 * Passes permission requests to the PermissionPlugin service and turns its answer into a callback.
 * The plugin is given this node's name and a method name as text, and its answer comes back as a
 * string to onRequestPermission(). One callback is held at a time.
 */
#include "platform/permissions/jorb_plugin.h"

#include "engine/base/strings.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "platform/permissions/permission_plugin.h"

namespace reeflark {

// The name must match the one requestPermission() hands to the plugin, or the answer finds no
// method.
ENGINE_COMPONENT(JorbPlugin) { type.method("onRequestPermission", &JorbPlugin::onRequestPermission); }

JorbPlugin& JorbPlugin::instance() {
  engine::Node& scene = engine::world().scene();
  JorbPlugin* bridge = scene.get_in_children<JorbPlugin>();
  // Added only when the search finds none, so repeated calls share one bridge and the callback it
  // holds.
  if (!bridge) bridge = &scene.add_child("JorbPlugin").add<JorbPlugin>();
  bridge->init();
  return *bridge;
}

void JorbPlugin::init() {
  // The checks and requests use pluginObj without testing it, so init() has to come first;
  // instance() sees to that, and repeated calls keep the service already found.
  if (!pluginObj) pluginObj = &engine::service<PermissionPlugin>();
}

void JorbPlugin::setPluginDebug(bool debug) { engine::service<PermissionPlugin>().setPluginDebug(debug); }

bool JorbPlugin::checkPermission(const std::string& permissionName) {
  return pluginObj->checkPermission(permissionName);
}

bool JorbPlugin::shouldShowRequestPermissionRationale(const std::string& permissionName) {
  return pluginObj->shouldShowRequestPermissionRationale(permissionName);
}

void JorbPlugin::requestPermission(const std::string& permissionNames, RequestPermissionResult resultDelegate) {
  // Stored before asking, so it is in place however soon the answer comes.
  _requestResultDelegate = std::move(resultDelegate);
  pluginObj->requestPermission(node().name, "onRequestPermission", permissionNames);
}

void JorbPlugin::onRequestPermission(const std::string& result) {
  // Taken out before it is called, so the callback can start a new request without losing it, and
  // a second answer is ignored.
  const RequestPermissionResult tell = std::exchange(_requestResultDelegate, {});
  if (!tell) return;
  if (result.empty()) return tell(true, {});
  // Anything else lists the refused names: "A,B" gives false with A and B.
  const std::vector<std::string_view> refused = engine::split(result, ',');
  tell(false, {refused.begin(), refused.end()});
}

}  // namespace reeflark
