/*
 * Asks for the permissions when the scene starts, and calls the loader it was given once they are
 * granted. Descriptions and the quit notice go through the popup panel, with words from a JSON
 * document keyed by code and then language.
 */
#include "platform/permissions/jorbsample.h"

#include "core/my_debug.h"
#include "engine/content/content_store.h"
#include "engine/host/device.h"
#include "platform/permissions/jorb_plugin.h"
#include "platform/permissions/noti_popup.h"

namespace reeflark {

jorbsample::jorbsample(std::function<void()> load_game_scene) : load_game_scene_(std::move(load_game_scene)) {
  _permissionNames = {std::string(string_prefix) + "READ_PHONE_STATE"};
}

void jorbsample::start() {
  // Loaded before the first request, since the panels take their words from it.
  json_lang = *engine::content().document(textasset_lang);
  JorbPlugin::instance().setPluginDebug(false);
  requestPermission();
}

std::string_view jorbsample::lang_now() {
  const std::string& language = engine::device().language;
  // Turns the device's language into the document's keys: "ja" becomes "jp", "ko" becomes "kr",
  // and any other falls back to "en".
  return language == "ja" ? "jp" : (language == "ko" ? "kr" : "en");
}

void jorbsample::showPermissionDescription(const Names& needPermission) {
  std::string text = Get_Lang(needPermission.empty() ? "showdescription_none" : "showdescription_info");
  for (const std::string& name : needPermission) {
    // The short name is both the heading and the code of the text below it.
    text += fmt::format("\n\n[{}]\n{}", short_name(name), Get_Lang(short_name(name)));
  }
  panel_notipopup->Open(text, Get_Lang("button_next"), [this, needPermission] { requestPermission(needPermission); });
}

void jorbsample::showGameNotiQuit() {
  // Only sets a flag on the device; nothing is shut down from within the button's callback.
  panel_notipopup->Open(Get_Lang("quit_info"), Get_Lang("button_quit"), [] { engine::device().quit_requested = true; });
}

void jorbsample::on_granted() {
  MyDebug::Log("GOTO NEXT");
  load_game_scene_();
}

}  // namespace reeflark
