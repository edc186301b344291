#include "ui/popups/ui_popup_preview.h"

#include "player/player.h"
#include "player/player_skin.h"
#include "presentation/cam.h"
#include "ui/kit/kit.h"

namespace reeflark {

void ui_popup_preview::Build(kit::Ui root) {
  // The windows are only see-through in this mode, and would still take touches.
  root.blocks();
  const kit::Ui sign = root.column("sign").plate(Look::hud).pad(18, 7).gap(1).at(At::bottom, 0, 76);
  sign.caption("popup_skin_preview", kit::kBody.in(kit::kSky).centered());
  text_name = sign.label("name", kit::kTitle.light().centered());
  root.text_button("close", "close", Tone::red, [this] { Close(); }).width(130).at(At::bottom, 0, 32);
}

void ui_popup_preview::Open(const data_skin_element* skin) {
  if (!skin) return Close();
  Show();
  text_name->set_text(skin->display_name());
  cam::ins->Set_Mod(cam::mode::preview);
  player::ins->skin->preview = skin;
  Refresher::Skin.raise();
}

void ui_popup_preview::on_disable() {
  popup_view::on_disable();
  // A cutscene may be what hides it, and the game's end certainly is no time to redraw.
  if (!cam::ins || !player::ins || node().doomed()) return;
  if (cam::ins->mode_now == cam::mode::preview) cam::ins->Set_Mod(cam::mode::main);
  player::ins->skin->preview = nullptr;
  Refresher::Skin.raise();
}

}  // namespace reeflark
