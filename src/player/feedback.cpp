/*
 * Forwards the models' messages and sounds to the ui and sound hubs, which must exist before the
 * first call.
 */
#include "player/feedback.h"

#include "presentation/sound.h"
#include "ui/ui.h"
#include "ui/ui_alert.h"
#include "ui/ui_warning.h"

namespace reeflark {

// The `true` selects the error style; notify sends the same kind of toast with `false`.
void refuse(std::string_view code, const TextArgs& options) { ui::ins->alert->alert(code, true, options); }

void notify(std::string_view code, const TextArgs& options) { ui::ins->alert->alert(code, false, options); }

void confirm(std::string_view code, std::function<void()> on_continue, const TextArgs& options) {
  ui::ins->warning->Add(std::string(code), "continue", "cancel", std::move(on_continue), options);
}

void play_sfx(std::string_view name) { sound::ins->Play_Sfx(name); }

}  // namespace reeflark
