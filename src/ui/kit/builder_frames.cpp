// Windows and pages.
#include "ui/kit/kit.h"

namespace reeflark::kit {
namespace {

// Builds the two frames that views sit in and returns the body column, so that callers add content
// without touching the frame. A window dims and blocks what is behind it and centres a panel under
// a ribbon, while a page fills its place and begins with a header row. Both leave out the close
// button when on_close is empty.
constexpr float kInside = 13;  // from a panel's outer edge to its content

void ribbon(const Ui& panel, Text title_code, Text sprite, float width) {
  const Ui banner = panel.row("ribbon").size(width, 33).at(At::top, 0, -16).centered().gap(4).pad(10, 0, 10, 3);
  banner.icon("ribbon_tail", 32).at(At::left, -23, -6);
  banner.icon("ribbon_tail", 32).at(At::right, -23, -6).node().scale.x = -1;
  // Added after the tails and before the icon and title, so it lies between them.
  banner.child("plate").fill().plate(Look::button, Tone::teal);
  if (!sprite.empty()) banner.icon(sprite, 23);
  const Type type = kTitle.light().centered();
  title_code.empty() ? banner.label("title", type) : banner.caption(title_code, type).named("title");
}

}  // namespace

Ui Place::window(Text title_code, Text sprite, float height, Action on_close, float width) const {
  wash("dim", kDim).fill().blocks();
  const Ui panel = add<PopIn>("panel").as_column().plate(Look::panel).size(width, height).at(At::center, 0, -8);
  const Ui body = panel.pad(kInside, 25, kInside, kInside + 1).column("body").grow();
  // A panel 300 wide gets a ribbon of 190; from 310 on it stays at 200.
  ribbon(panel, title_code, sprite, std::min(width - 110, 200.0F));
  if (on_close) panel.icon_button("close", "close", Tone::red, std::move(on_close), 30).at(At::top_right, -2, -9);
  return body;
}

Ui Place::page(Text title_code, Text sprite, Action on_close) const {
  // The frame's foot is tucked behind the tab bar.
  child("panel").fill(0, 0, 0, -24).plate(Look::panel).blocks();
  const Ui body = column("body").fill(kInside - 2, 10, kInside - 2, 0).gap(1);
  // The close button is pinned and takes no room in the row, so the right padding reserves it.
  const Ui header = body.row("header").height(kSmallButton + 2).pad(4, 0, on_close ? kSmallButton + 9 : 4, 0);
  header.icon(sprite, 24);
  header.caption(title_code, kTitle.sized(15.5F)).named("title");
  header.spacer();
  if (on_close) header.icon_button("close", "close", Tone::red, std::move(on_close)).at(At::right, 4);
  return body;
}

}  // namespace reeflark::kit
