// What only shows something.
#include "ui/controls/small_views.h"
#include "ui/kit/kit.h"

namespace reeflark::kit {
namespace {

// Builds the parts that show text, pictures and progress. Pills, tags and badges come from
// capsule, which puts the plate and the text on one node so that the background grows with the
// words. Icons, tiles and rings come from picture, which sizes a node and gives it an image. The
// bar and the empty state are put together from several of these places.
constexpr float kCapsuleHeight = 13.5F;

Made<HyperText> capsule(const Ui& place, Look look, Tone tone, const Type& type) {
  // A width of 0 leaves it to the text and its side padding.
  auto& text = place.plate(look, tone).size(0, kCapsuleHeight).node().add<HyperText>();
  text.set_type(type.centered());
  text.padding = {5.5F, 0};
  return {place, text};
}

Made<engine::Image> picture(const Ui& place, Text sprite, float side) {
  auto& image = place.size(side).node().add<engine::Image>();
  image.sprite = sprite;
  return {place, image};
}

}  // namespace

Made<HyperText> Place::label(Text name, Type type) const {
  const Made<HyperText> text = add<HyperText>(name);
  text->set_type(type);
  return text;
}

Made<HyperText> Place::caption(Text code, Type type) const {
  // The node is named by its code, and callers that need a fixed name rename it.
  const Made<HyperText> text = label(code, type);
  text.node().add<ui_language_text>().set_code(code);
  return text;
}

Made<HyperText> Place::pill(Text name, Tone tone) const {
  const bool pale = tone == Tone::gold || tone == Tone::cream || tone == Tone::grey;
  // Pale plates take dark ink, as white would hardly show on them.
  return capsule(child(name), Look::pill, tone, kSmall.in(pale ? kInk : kWhite));
}

Made<HyperText> Place::tag(Text name, Tone tone) const {
  return capsule(child(name), Look::tag, tone, kSmall.in(shades(tone).lip));
}

Made<HyperText> Place::badge(Text name) const {
  // Negative distances push it out over the corner, 3.5 to the right and 4 up.
  const Made<HyperText> text = pill(name, Tone::red).at(At::top_right, -3.5F, -4);
  text->padding.x = 4;
  // At least as wide as it is high, so a lone "!" does not make a thin sliver.
  text->narrowest = kCapsuleHeight;
  text->set_text("!");
  return text;
}

Made<engine::Image> Place::icon(Text sprite, float side) const { return picture(child("icon"), sprite, side); }

Made<engine::Image> Place::tile(Text sprite, Tone tone, float side) const {
  const Made<engine::Image> image = picture(child("tile").plate(Look::tile, tone), sprite, side);
  image->padding = side * 0.09F;
  return image;
}

Made<engine::Image> Place::ring(Text name, Color color, float side) const {
  const Made<engine::Image> image = picture(child(name), "ring", side);
  image->color = color;
  image->fill = engine::Image::Fill::radial;
  return image;
}

Made<engine::Box> Place::wash(Text name, Color color) const {
  const Made<engine::Box> box = add<engine::Box>(name);
  box->color = color;
  return box;
}

Made<Bar> Place::bar(Text name, Tone tone, float height) const {
  const Made<Bar> bar = add<Bar>(name).plate(Look::track).height(height);
  // The rim thins with the bar: a height of 8 gives 1.2, while 12 would give 1.8 and is held to
  // 1.6.
  const Ui inside = bar.child("inside").fill(std::min(1.6F, height * 0.15F));
  bar->trail = inside.add<Plate>("trail").plate(Look::fill, Tone::cream);
  bar->fill = inside.add<Plate>("fill").plate(Look::fill, tone);
  bar->text =
      bar.label("text", kBody.sized(std::clamp(height * 0.62F, 8.0F, 11.0F)).light().centered()).fill(4, -3, 4, -3);
  bar->set_value(0);
  bar->set_trail(0);
  return bar;
}

Ui Place::card(Text name) const { return child(name).as_card(); }

Ui Place::heading(Text code) const {
  const Ui line = row("heading").height(18).pad(3, 0).gap(6);
  line.caption(code, kBody.in(kMuted));
  line.child("rule").plate(Look::well).height(2).grow();
  return line;
}

Made<HyperText> Place::empty_state(Text sprite, Text code) const {
  const Made<HyperText> text = caption(code, kParagraph.in(kMuted)).named("empty").fill(24, 56, 24, 0);
  // In colour on a pale disc: the flat silhouette of a boxy icon such as a letter reads as a missing picture.
  const Ui disc = text.child("picture").plate(Look::tag, Tone::gold).size(76).at(At::center, 0, 60);
  disc.icon(sprite, 50).at(At::center);
  return text;
}

}  // namespace reeflark::kit
