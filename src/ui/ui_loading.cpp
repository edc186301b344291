/*
 * Builds the loading panel and the transparent fader, and shows the panel for as long as the
 * request count is above zero.
 */
#include "ui/ui_loading.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "ui/kit/kit.h"

namespace reeflark {

ui_loading::ui_loading(engine::Node& layer) {
  const kit::Ui panel = kit::Ui(layer).wash("loading", kit::kDim).blocks().hidden();
  Panel_Load = panel;
  panel.icon("wheel", 54).at(At::center, 0, 14).node().add<kit::Sway>().spin = 200;
  panel.caption("loading", kit::kName.light().centered()).size(200, 20).at(At::center, 0, -30);
  Panel_Fader = static_cast<engine::Box*>(kit::Ui(layer).wash("fader", kit::kInk.with_alpha(0)));
}

void ui_loading::set_num_loadRequest(int value) {
  num_loadRequest_ = value;
  engine::log_info(fmt::format("uiLoading : {}", value));
}

// Applied once a frame, so a count that rises and returns to zero between two updates shows
// nothing.
void ui_loading::late_update() { Panel_Load->set_active(num_loadRequest_ > 0); }

}  // namespace reeflark
