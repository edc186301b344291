/*
 * Gives the bottom pages a common frame with a closing button, and slides a page up whenever it is
 * enabled.
 */
#include "ui/bottom/ui_bottom_page.h"

#include "engine/scene/world.h"
#include "ui/ui.h"
#include "ui/ui_global_tab.h"

namespace reeflark {

ui_bottom_page::Frame ui_bottom_page::Page(std::string_view title_code, std::string_view sprite) {
  const kit::Ui body = kit::Ui(node()).page(title_code, sprite, [] { ui::ins->tab_bottom->Close_All(); });
  return {*body.node().find("header"), body};
}

void ui_bottom_page::on_enable() {
  ui_view::on_enable();
  start_routine(IE_Slide());
}

engine::Routine ui_bottom_page::IE_Slide() {
  constexpr float kSeconds = 0.12F;
  constexpr float kDrop = 14;
  engine::Rect& rect = kit::Ui(node()).rect();
  for (float left = 1; left > 0; left -= engine::world().time.unscaled_delta / kSeconds) {
    // Squaring slows the slide towards its end: the offset is -14 at the start and -3.5 at half
    // time.
    rect.offset.y = -kDrop * left * left;
    co_await engine::next_frame();
  }
  // The loop ends without drawing left at 0, so the exact rest position is set here.
  rect.offset.y = 0;
}

}  // namespace reeflark
