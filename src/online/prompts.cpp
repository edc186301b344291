/*
 * Passes messages on to the UI: toasts to the alert, dialogs to the warning and waits to the
 * loading overlay. The waits share one request count, so every begin_waiting needs its
 * end_waiting: two begins and one end leave it one higher.
 */
#include "online/prompts.h"

#include "engine/host/device.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_loading.h"
#include "ui/ui_warning.h"

namespace reeflark::prompts {

void complain(std::string_view code, const TextArgs& options) { ui::ins->alert->alert(code, true, options); }

void tell(std::string_view code) { ui::ins->alert->alert(code, false); }

void confirm(std::string code, std::function<void()> on_continue, TextArgs options) {
  ui::ins->warning->Add(std::move(code), "continue", "cancel", std::move(on_continue), std::move(options));
}

void quit_after(std::string code, TextArgs options) {
  // The button only sets a flag on the device; nothing ends inside this call.
  const auto quit = [] { engine::device().quit_requested = true; };
  ui::ins->warning->Add(std::move(code), "quit", quit, std::move(options));
}

void begin_waiting() { ui::ins->loading->set_num_loadRequest(ui::ins->loading->num_loadRequest() + 1); }

void end_waiting() { ui::ins->loading->set_num_loadRequest(ui::ins->loading->num_loadRequest() - 1); }

}  // namespace reeflark::prompts
