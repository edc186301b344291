/*
 * Builds a hidden panel with one button, and on Open fills in its texts and shows it; the button
 * hides it again and runs the stored callback. Build has to run before Open, which uses the nodes
 * that Build stores.
 */
#include "platform/permissions/noti_popup.h"

#include "ui/kit/kit.h"

namespace reeflark {

void NotiPopup::Build(kit::Ui root) {
  const kit::Ui sheet = root.column("panel").plate(Look::panel).at(At::center).width(kit::kPopupWidth).pad(22).gap(12);
  panel = sheet.hidden();
  sheet.icon("shield", 56);
  text_info = sheet.label("info", kit::kParagraph);
  text_button = sheet.button("yes", Tone::green, [this] { OnClick_Yes(); }).label("text", kit::kButtonText);
}

void NotiPopup::Open(std::string_view info, std::string_view button, std::function<void()> action) {
  panel->set_active(true);
  result = std::move(action);
  text_info->set_text(info);
  text_button->set_text(button);
}

void NotiPopup::OnClick_Yes() {
  // Emptying `result` before the call lets the action open this popup again without losing the new
  // callback, and makes a second click do nothing.
  const std::function<void()> action = std::exchange(result, {});
  if (!action) return;
  panel->set_active(false);
  action();
}

}  // namespace reeflark
