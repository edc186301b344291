/*
 * Supplies the pieces that popups assemble in their Build: a framed card, an emblem, stickers and
 * standard buttons. The card's own closing action and the ok button both go through Close, which
 * moves the popup queue on instead of hiding the node itself.
 */
#include "ui/popups/popup_view.h"

#include "devtools/godmod.h"
#include "ui/kit/kit.h"
#include "ui/kit/stage.h"
#include "ui/ui.h"

namespace reeflark {

void popup_view::Close() const { ui::ins->popup->Next(); }

kit::Ui popup_view::Card(kit::Text title_code, kit::Text icon, float width) const {
  return kit::Ui(node())
      .window(
          title_code, icon, 0, [this] { Close(); }, width)
      .pad(3, 1, 3, 2)
      .gap(7);
}

// The path has to match the nodes that window() makes, so this works only once Card has been
// called.
HyperText* popup_view::title() const { return node().find("panel/ribbon/title")->get<HyperText>(); }

HyperText* popup_view::Emblem(const kit::Ui& body, Tone tone, kit::Text sprite, float number_y) {
  const auto emblem = kit::stage(body, tone, 112).icon(sprite, 96);
  emblem.node().add<kit::Sway>().pulse = 0.03F;
  return emblem.label("number", kit::kDisplay.sized(30)).size(58, 36).at(At::center, 0, number_y);
}

engine::Node* popup_view::Sticker(const kit::Ui& on, kit::Text code, Tone tone) {
  // The negative offsets let the sticker stick out over the corner.
  const kit::Ui sticker = on.row(code).plate(Look::pill, tone).pad(8, 0).size(0, 19).at(At::top_left, -5, -2).tilt(9);
  sticker.caption(code, kit::kBody.light());
  return sticker;
}

void popup_view::Ok_Button(const kit::Ui& body) const {
  body.text_button("ok", "ok", Tone::green, [this] { Close(); }).width(130);
}

void popup_view::Godmod_Button(const kit::Ui& body, kit::Action on_click) {
  if (godmod::isGodmod())
    body.icon_button("godmod", "bolt", Tone::purple, std::move(on_click)).at(At::top_left, -18, -34);
}

}  // namespace reeflark
