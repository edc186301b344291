/*
 * Swaps a node's button for a message in tester builds: start() removes the button there, while in
 * other builds the component removes itself and leaves the button working.
 */
#include "devtools/block_on_click_in_tester_mode.h"

#include "core/main_hub.h"
#include "core/my_debug.h"
#include "online/prompts.h"
#include "ui/controls/ui_button.h"

namespace reeflark {

void BlockOnClickInTesterMode::start() {
  if (!Main::ins->BuildOptions.TesterMod) return destroy();
  MyDebug::Log("Blocking Button Onclick : " + node().name);
  if (ui_button* button = node().get<ui_button>()) button->destroy();
}

void BlockOnClickInTesterMode::on_pointer_click(const engine::Pointer& /*pointer*/) {
  prompts::complain("alert_unavaliable_in_tester_mode");
}

}  // namespace reeflark
