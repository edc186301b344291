/*
 * Small components that write one piece of state into a widget on their node or hand a click on to
 * the popup. The language text remembers what it last drew and skips a refresh that would change
 * nothing, while the parallel mark reads the player's dimension afresh each time.
 */
#include "ui/controls/small_views.h"

#include "core/addon_setting.h"
#include "core/main_hub.h"
#include "engine/scene/registry.h"
#include "player/player.h"
#include "player/player_dimension.h"
#include "ui/kit/kit.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"

namespace reeflark {

void ui_language_text::set_code(std::string_view new_code) {
  if (new_code == code) return;
  code = new_code;
  // Without this the unchanged language would make Refresh_UI return before the new code is drawn.
  shown_in_.reset();
  if (live()) Refresh_UI();
}

void ui_language_text::Refresh_UI() {
  const stringFormat::lang_type language = addon_setting::language();
  // An empty shown_in_ equals no language, so the first refresh draws.
  if (std::exchange(shown_in_, language) == language) return;
  if (auto* text = node().get<HyperText>()) text->set_code(code);
}

void ui_ImgTextPair::Refresh(std::string_view sprite, std::string_view line) const {
  // Both pointers must be set by now; neither is checked.
  text->set_text(line);
  img->sprite = sprite;
}

void ui_isParallel::Refresh_UI() {
  const bool parallel = player::ins->dimension->dimension_state() == player_dimension::Dimension_State::Parallel;
  if (auto* img_parallel = node().get<engine::Graphic>()) img_parallel->set_enabled(parallel);
}

void ui_isParallel::on_enable() {
  ui_view::on_enable();
  if (ready()) Refresher::UI.raise();
}

void ui_tutorial::OnClick() { ui::ins->popup->Add_tutorial(tutorial); }

void ui_version::start() {
  if (auto* text = node().get<HyperText>()) text->set_text("v" + engine::number_text(Main::ins->BuildOptions.Version));
}

ENGINE_COMPONENT(ui_language_text) { type.property("code", &ui_language_text::set_code); }

ENGINE_COMPONENT(ui_isParallel) {}

ENGINE_COMPONENT(ui_tutorial) {
  type.field("tutorial", &ui_tutorial::tutorial).method("OnClick", &ui_tutorial::OnClick);
}

}  // namespace reeflark
