// What can be touched.
#include <fmt/core.h>

#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/toggle.h"
#include "ui/controls/small_views.h"
#include "ui/controls/ui_button_pressing.h"
#include "ui/controls/ui_tab.h"
#include "ui/kit/kit.h"

namespace reeflark::kit {
namespace {

// Builds the touchable widgets out of plain places: a look first, then the component that takes
// the presses, then the caller's action. Buttons carry two faces, normal and disabled, made by
// with_button_looks or choice, and make_clickable adds the component. Options and tabs are both
// rows of choice buttons. Toggle and slider get their parts and starting value before the caller's
// listener is added, so building one does not report a change.
constexpr float kLip = 2.6F;  // a button's content sits on its face, above the lip
constexpr float kChoiceHeight = 24;
constexpr float kKnob = 20;

template <class Button>
Button& make_clickable(const Ui& place, Action on_click) {
  Button& button = place.blocks().node().add<Button>();
  // An empty action registers nothing, which lets help_button pass {} and add a listener of its
  // own.
  if (on_click) button.OnClick.add(button, std::move(on_click));
  return button;
}

// Both faces fill the place and float, so the row arranges just the content added later. The
// bottom padding of kLip keeps that content on the raised face. The height is a default that a
// later size replaces.
Ui with_button_looks(const Ui& place, Tone tone) {
  place.child(ui_button::NAME_NORMAL).fill().plate(Look::button, tone);
  place.child(ui_button::NAME_DISABLED).fill().plate(Look::button, Tone::grey).hidden();
  return place.as_row().centered().gap(3).pad(8, 0, 8, kLip).height(kButtonHeight);
}

template <class Button>
Made<PriceButton> make_price_button(const Ui& place, Text code, Action on_click) {
  // The row becomes a column on the same Stack, so it stays centred. The negative gap draws the
  // caption and the price 2.2 closer than their boxes would allow.
  with_button_looks(place, Tone::green).as_column().gap(-2.2F).pad(5, 1, 5, kLip).size(kPriceWidth, 36);
  auto& made = place.node().add<PriceButton>();
  const Type small = kSmall.sized(8).centered();
  // Without a code the caption is still made, but hidden, so made.caption points to a label either
  // way. A caption is first named by its code, hence the renaming.
  made.caption = code.empty() ? place.label("caption", small).hidden() : place.caption(code, small).named("caption");
  made.price = place.label("price", kButtonText);
  made.button = &make_clickable<Button>(place, std::move(on_click));
  made.show("", true);
  return {place, made};
}

// One of a group: a hollow until it is chosen, which disables it.
ui_button* choice(const Ui& group, Text name, Text text, Action on_click) {
  const Ui place = group.child(name).grow();
  const auto face = [&](Text face_name, Look look, const Type& type, float lift) {
    const Ui shown = place.child(face_name).plate(look, Tone::blue);
    const Made<HyperText> label =
        stringFormat::has_language(text) ? shown.caption(text, type) : shown.label("text", type);
    if (!stringFormat::has_language(text)) label->set_text(text);
    // The raised face lifts its text by kLip, while the hollow one has no lip and centres it over
    // the full height.
    label.named("text").fill(4, 0, 4, lift);
    return shown;
  };
  face(ui_button::NAME_NORMAL, Look::well, kBody.in(kMuted).centered(), 0);
  face(ui_button::NAME_DISABLED, Look::button, kBody.light().centered(), kLip).hidden();
  return &make_clickable<ui_button>(place, std::move(on_click));
}

Ui knob(const Ui& parent) { return parent.child("knob").plate(Look::round, Tone::cream).size(kKnob); }

}  // namespace

Made<ui_button> Place::as_button(Action on_click) const {
  return {*this, make_clickable<ui_button>(*this, std::move(on_click))};
}

Made<ui_button> Place::button(Text name, Tone tone, Action on_click) const {
  return with_button_looks(child(name), tone).as_button(std::move(on_click));
}

Made<ui_button> Place::text_button(Text name, Text code, Tone tone, Action on_click) const {
  const Made<ui_button> made = button(name, tone, std::move(on_click));
  made.caption(code, tone == Tone::cream ? kName.centered() : kButtonText).named("text");
  return made;
}

Made<ui_button> Place::icon_button(Text name, Text sprite, Tone tone, Action on_click, float side) const {
  const Made<ui_button> made = button(name, tone, std::move(on_click)).size(side);
  // Raised by half the lip, 1.3, to sit in the middle of the face rather than of the whole button.
  // Being pinned, it is outside the centred row.
  made.icon(sprite, side * 0.68F).at(At::center, 0, kLip / 2);
  made.rect().touch_margin = 3;
  return made;
}

Made<ui_button> Place::side_button(Text name, Text sprite, Text code, Action on_click) const {
  const Made<ui_button> made = button(name, Tone::cream, std::move(on_click)).size(kSideButton);
  made.icon(sprite, 26).at(At::center, 0, 2.5F);
  const Type type = kSmall.light().centered();
  (code.empty() ? made.label("text", type) : made.caption(code, type).named("text")).size(48, 11).at(At::bottom, 0, -7);
  return made;
}

Made<ui_button> Place::help_button(Text tutorial) const {
  // plate comes after the button is made, so it reshapes both of its faces to round.
  const Made<ui_button> made = icon_button("help", "help", Tone::blue, {}, 22).plate(Look::round, Tone::blue);
  auto& opener = made.node().add<ui_tutorial>();
  opener.tutorial = tutorial;
  made->OnClick.add(opener, [&opener] { opener.OnClick(); });
  return made;
}

Made<PriceButton> Place::price_button(Text name, Text code, Action on_click) const {
  return make_price_button<ui_button>(child(name), code, std::move(on_click));
}

Made<PriceButton> Place::repeat_button(Text name, Text code, Action on_click) const {
  // on_click is copied here, not moved, because the next line registers it a second time for the
  // repeats while held.
  const Made<PriceButton> made = make_price_button<ui_button_pressing>(child(name), code, on_click);
  // The cast holds because make_price_button was given ui_button_pressing just above; the two
  // types must change together.
  if (on_click) static_cast<ui_button_pressing*>(made->button)->OnPressing.add(*made->button, std::move(on_click));
  return made;
}

Made<Options> Place::options(Text name, const std::vector<std::string>& texts, std::function<void(int)> on_pick) const {
  const Made<Options> group = add<Options>(name).plate(Look::well).height(kChoiceHeight);
  const Ui line = group.as_row().gap(0);
  for (int i = 0; i < std::ssize(texts); ++i) {
    // The buttons are stored in the order of `texts`, so a button's place in the vector is the
    // index passed to on_pick. Each closure keeps its own copy of on_pick.
    group->buttons.push_back(choice(line, fmt::format("{}_{}", name, i), texts[i], [=] { on_pick(i); }));
  }
  return group;
}

Made<ui_tab> Place::tabs(const std::vector<std::string>& codes) const {
  const engine::Assembly assembly;
  const Made<ui_tab> group = add<ui_tab>("tabs").grow();
  const Ui buttons = group.as_column().row("buttons").gap(3).height(kChoiceHeight);
  const Ui pages = group.child("pages").grow();
  group->parent_button = buttons;
  group->parent_page = pages;
  for (int i = 0; i < std::ssize(codes); ++i) {
    // group is a local handle, so the closure must copy it; the copy still points to the same
    // ui_tab.
    choice(buttons, codes[i], codes[i], [=] { group->Open_Page(i); });
    // Pages are added in the order of the codes, to match the index given to Open_Page. They share
    // one place without a layout, so each fills it, and just the first starts active.
    pages.column(fmt::format("page_{}", i)).node().set_active(i == 0);
  }
  return group;
}

Made<engine::Toggle> Place::toggle(Text name, std::function<void(bool)> on_change) const {
  const Made<engine::Toggle> made = add<engine::Toggle>(name).size(38, kKnob);
  const Ui off = made.child("off").fill(0, 1.5F, 0, 1.5F).plate(Look::pill, Tone::grey);
  const Ui on = made.child("on").fill(0, 1.5F, 0, 1.5F).plate(Look::pill, Tone::green);
  // Each state has a knob of its own, so switching swaps two finished pictures and moves nothing.
  knob(off).at(At::left);
  knob(on).at(At::right);
  made->shown_off = off.node();
  made->shown_on = on.node();
  made->set_on(false);
  made.rect().touch_margin = 4;
  if (on_change) made->on_change.add(made.node(), std::move(on_change));
  return made;
}

Made<engine::Slider> Place::slider(Text name, std::function<void(float)> on_change) const {
  // The knob overhangs both ends of the track.
  const Ui holder = child("slider").height(kKnob + 4);
  // The margins of 10 are half a knob, so a knob centred on either end of the track stays within
  // the holder.
  const Made<engine::Slider> made = holder.add<engine::Slider>(name).fill(kKnob / 2, 0, kKnob / 2, 0);
  // A child fills its parent at first, so setting the height alone leaves the track full width and
  // centred vertically.
  const Ui track = made.child("track").plate(Look::track).height(10);
  made->fill = track.child("inside").fill(1.4F).child("fill").plate(Look::fill, Tone::teal).rect();
  made->knob = knob(made).rect();
  made->set_value(0);
  made.rect().touch_margin = kKnob / 2;
  if (on_change) made->on_change.add(made.node(), std::move(on_change));
  // The place is the holder but the component is the slider, so a caller's width or grow applies
  // to the whole, overhang included.
  return {holder, *made};
}

Made<engine::TextInput> Place::input(Text name, Text placeholder_code, int character_limit) const {
  const Made<engine::TextInput> made = add<engine::TextInput>(name).plate(Look::field).height(28).clips();
  made->character_limit = character_limit;
  made->label = static_cast<HyperText*>(made.label("text", kBody.sized(11.5F)).fill(8, 1, 8, 0));
  if (!placeholder_code.empty()) {
    // The same margins as the label, so that typed text starts where the placeholder did.
    made->placeholder = made.caption(placeholder_code, kBody.in(kSilhouette)).fill(8, 1, 8, 0).node();
  }
  return made;
}

}  // namespace reeflark::kit
