/*
 * Runs the permission check as a routine that waits, frame by frame, until on_granted() sets
 * isDone. Descriptions appear in the game's warning dialog, whose button asks again for the same
 * names.
 */
#include "platform/permissions/addon_android.h"

#include <fmt/format.h>

#include "core/my_debug.h"
#include "core/string_format.h"
#include "online/prompts.h"
#include "platform/permissions/jorb_plugin.h"
#include "ui/ui.h"
#include "ui/ui_warning.h"

namespace reeflark {

engine::Routine addon_android::IE_Check() {
  // Cleared before asking, so a repeated check waits for its own answer and a quick grant isn't
  // overwritten.
  isDone = false;
  try {
    JorbPlugin::instance().setPluginDebug(false);
    requestPermission();
  } catch (const std::exception& failure) {
    MyDebug::Log(failure.what());
  }
  while (!isDone) co_await engine::next_frame();
}

void addon_android::showPermissionDescription(const Names& needPermission) {
  // Holds its own copy of the names, as the button is pressed after this call has returned.
  const auto request = [this, needPermission] { requestPermission(needPermission); };
  if (needPermission.empty()) return ui::ins->warning->Add("warning_android_info_none", "next", request);

  Names reasons;
  for (const std::string& name : needPermission) {
    // The text code is built from the short name, so every permission asked for needs a text under
    // it.
    reasons.push_back(stringFormat::get_language("warning_android_" + short_name(name)));
  }
  ui::ins->warning->Add("warning_android_info", "next", request, {fmt::to_string(fmt::join(reasons, "\n"))});
}

void addon_android::showGameNotiQuit() { prompts::quit_after("warning_android_quit"); }

}  // namespace reeflark
