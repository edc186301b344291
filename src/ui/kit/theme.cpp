/*
 * Turns a look and a tone into the stack of box layers that a Plate draws. layers_of picks the
 * recipe, the small helpers each make one layer or a group of them, and Plate::rebuild hands the
 * result to its Box. Stacks are listed from back to front, so a later layer covers all but the rim
 * of the one before it.
 */
#include "ui/kit/theme.h"

#include <array>

#include "engine/scene/registry.h"
#include "ui/kit/parts.h"

namespace reeflark::kit {
namespace {

using engine::Vec4;
using Layers = std::vector<engine::BoxLayer>;

constexpr float kLine = 1.65F;  // the ink outline
// Far more than half the size of the boxes it is used on, so that their ends come out fully round
// even after an inset is subtracted.
constexpr float kRound = 1000;
constexpr Color kCardEdge = Color::hex(0xE3CBA0);
constexpr Color kTrack = Color::hex(0x16224A);

constexpr Shades hex_shades(uint32_t top, uint32_t bottom, uint32_t lip) {
  return {Color::hex(top), Color::hex(bottom), Color::hex(lip)};
}

// In the order of Tone.
constexpr std::array kShades{
    hex_shades(0x9BEB55, 0x45BE3C, 0x2A8A35), hex_shades(0xFFE56B, 0xFFB02A, 0xD07A14),
    hex_shades(0x62CBFF, 0x2B8DEB, 0x1D5FB8), hex_shades(0xFF8A70, 0xF0483E, 0xB52B39),
    hex_shades(0xC79BFF, 0x8A57E8, 0x5D38B0), hex_shades(0x6FF0DC, 0x1FBFB8, 0x14868F),
    hex_shades(0xCFD3DE, 0xA6ADC0, 0x7C849E), hex_shades(0xFFFFFF, 0xFFEFCF, 0xDDB98A),
    hex_shades(0x3A559C, 0x2A407E, 0x1D2E60),
};

// The radius is that of the outer box. Taking the inset off keeps nested corners concentric: 10
// with an inset of 1.65 gives 8.35.
engine::BoxLayer graded(Color top, Color bottom, float radius, float inset = 0) {
  return {top, bottom, radius - inset, Vec4(inset)};
}

engine::BoxLayer flat(Color color, float radius, float inset = 0) { return graded(color, color, radius, inset); }

// The second and fourth insets are opposite, which shifts the box by drop without changing its
// size.
engine::BoxLayer shadow(Color color, float radius, float drop) { return {color, color, radius, {0, -drop, 0, drop}}; }

// The 1 fills the share that gloss sets, so that the width lands in the field after it. A negative
// inset, as in Look::frame, puts the edge outside the box.
engine::BoxLayer edge(Color color, float radius, float width, float inset = 0) {
  return {color, color, radius - inset, Vec4(inset), 1, width};
}

engine::BoxLayer gloss(float alpha, float radius, Vec4 inset, float share) {
  return {kWhite.with_alpha(alpha), kWhite.with_alpha(alpha), radius, inset, share};
}

Color paled(Color color, float amount) { return engine::lerp(color, kWhite, amount); }

Layers button(Tone tone, float radius, float gloss_inset) {
  constexpr float kLip = 2.8F;
  const auto [top, bottom, lip] = shades(tone);
  // The face's second inset is 1.65 + 2.8 = 4.45 against 1.65 elsewhere, which leaves the lip
  // visible along that one side.
  return {shadow(kInk.with_alpha(0.22F), radius, 2),
          flat(kInk, radius),
          flat(lip, radius, kLine),
          {top, bottom, radius - kLine, {kLine, kLine + kLip, kLine, kLine}},
          gloss(tone == Tone::navy ? 0.1F : 0.28F, radius - 4, {gloss_inset, kLine + kLip, gloss_inset, 3.1F}, 0.42F)};
}

Layers outlined(Tone tone, float radius, float line) {
  return {flat(kInk, radius), graded(shades(tone).top, shades(tone).bottom, radius, line)};
}

Layers tile(Tone tone, float radius) {
  Layers layers = outlined(tone, radius, kLine);
  layers.push_back(flat(kWhite.with_alpha(0.3F), kRound, 4.5F));
  return layers;
}

Layers panel() {
  constexpr float kRadius = 18;
  // The growing insets make the rings: wood from 2 to 6.3, a dark groove from there to 7.6, then
  // cream with a corner radius of 18 - 7.6 = 10.4.
  return {shadow(Color::hex(0x0A1030, 0.4F), kRadius, 3.3F),
          flat(kInk, kRadius),
          graded(Color::hex(0xE5A560), Color::hex(0xB9743A), kRadius, 2),
          edge(Color::hex(0xFFE0A8, 0.6F), kRadius, 1, 2.5F),
          flat(Color::hex(0x8A5230), kRadius, 6.3F),
          flat(kCream, kRadius, 7.6F)};
}

Layers layers_of(Look look, Tone tone) {
  const auto [top, bottom, lip] = shades(tone);
  switch (look) {
    case Look::button: return button(tone, 10, 4.2F);
    case Look::round: return button(tone, kRound, 7);
    case Look::tile: return tile(tone, 9.5F);
    case Look::disc: return tile(tone, kRound);
    case Look::pastel: return {graded(paled(top, 0.72F), paled(top, 0.2F), 8)};
    case Look::pill: return outlined(tone, kRound, 1.35F);
    case Look::tag: return {flat(paled(top, 0.76F), kRound)};
    case Look::fill: return {graded(top, bottom, kRound), gloss(0.4F, kRound, {2.7F, 0, 2.7F, 1}, 0.33F)};
    case Look::frame: return {edge(bottom, 11, 2.4F, -1)};
    case Look::track: return {flat(kInk, kRound), flat(Color::hex(0x0F1838), kRound, 1)};
    case Look::hud: return {flat(kInk.with_alpha(0.84F), 13), edge(Color::hex(0x5873BC, 0.85F), 13, 1)};
    case Look::panel: return panel();
    case Look::card: return {shadow(kCardEdge, 11, 2), flat(kCardEdge, 11), flat(kWhite, 11, 1)};
    // Differs from card only in the face colour, so locking a row does not alter its outline.
    case Look::locked: return {shadow(kCardEdge, 11, 2), flat(kCardEdge, 11), flat(Color::hex(0xF3E7CE), 11, 1)};
    case Look::well: return {flat(Color::hex(0xEBD9B6), 10)};
    case Look::field: return {flat(Color::hex(0xC9AE80), 9), {kWhite, kWhite, 7.8F, {1.2F, 1.2F, 1.2F, 2.2F}}};
    case Look::bar:
      return {flat(kInk, 0),
              {Color::hex(0x5370BC), Color::hex(0x5370BC), 0, {0, 0, 0, 1.5F}},
              {Color::hex(0x2A407E), kTrack, 0, {0, 0, 0, 3.5F}}};
  }
  // Reached only by a value outside the enum, as every Look returns above.
  return {};
}

}  // namespace

// The enum's value is the index, so Tone and kShades must keep the same order and length: red is 3
// and takes the fourth entry. A value past the end makes at() throw.
Shades shades(Tone tone) { return kShades.at(static_cast<size_t>(tone)); }

void Plate::set_look(Look look) {
  if (std::exchange(look_, look) != look) rebuild();
}

void Plate::set_tone(Tone tone) {
  if (std::exchange(tone_, tone) != tone) rebuild();
}

// The constructor calls this too, when the member defaults are already in place, so a new Plate
// starts as a blue button.
void Plate::rebuild() { set_layers(layers_of(look_, tone_)); }

ENGINE_COMPONENT(Plate) {
  // Look and tone go through their setters because the layers have to be rebuilt after a change.
  type.property("look", &Plate::set_look).property("tone", &Plate::set_tone).field("color", &Plate::color);
}

}  // namespace reeflark::kit
