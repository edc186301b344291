/*
 * Draws a creature's eyes and mouth as flat patches and strokes on its hide, in the styles its
 * description names. Shapes are laid from the back forward, so the order of calls decides what
 * shows. Eye parts are given in units of the eye's size around its spot, and the brow, lid and
 * lash lines are mirrored by the side the nose is on.
 */
#include <cmath>

#include "engine/content/read.h"
#include "world/fish/shape/creature.h"

namespace reeflark {
namespace {

using engine::Color;
using engine::Paint;
using engine::Vec2;

enum class Eyes { round, bead, grumpy, sleepy, kind, lashes, happy };
enum class Mouth { none, smile, frown, pout, open, teeth, buck };

constexpr Paint kInk{Color::hex(0x2A2140), 0};
constexpr Paint kWhite{Color(), 0.9F};
constexpr Paint kThroat{Color::hex(0x8E2A38), 0.4F};
constexpr Paint kRosy{Color::hex(0xFF8F9A), 0.5F};
// Above every marking.
constexpr int kLowestLayer = 3;

// Part of an ellipse; angles are turns, clockwise from the top.
Hide::Outline arc(Vec2 radii, float from, float to, Vec2 centre = {}) {
  constexpr int kSteps = 6;
  Hide::Outline line;
  // Both ends are included, so six steps give seven points. From 0.25 to 0.75 they run from the
  // right through the bottom to the left.
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = engine::lerp(from, to, static_cast<float>(i) / kSteps) * 2 * engine::kPi;
    line.push_back(centre + radii * Vec2(std::sin(angle), std::cos(angle)));
  }
  return line;
}

// `nose` is -1 when the nose is to the viewer's left of this eye, else 1.
void add_eye(Creature& creature, Vec2 spot, float size, float nose) {
  Hide& hide = creature.hide;
  const Eyes eyes = engine::read_or(creature["eyes"], Eyes::round);
  const auto disc = [&](float radius, Vec2 centre, Paint paint) {
    hide.patch(spot, oval(Vec2(radius * size), centre * size, radius > 0.5F ? 14 : 8), paint);
  };
  const auto line = [&](Vec2 from, Vec2 to, float width) {
    // Lines are written with the nose toward positive x. For a nose of -1 and size 0.1, the grumpy
    // brow's start at (1.2, 0.62) lands at (-0.12, 0.062), so the low end stays by the nose.
    const Vec2 mirror(nose * size, size);
    hide.stroke(spot, {from * mirror, (from + to) / 2.0F * mirror, to * mirror}, width * size, kInk);
  };

  hide.begin_layers(kLowestLayer);
  hide.patch(spot, oval(Vec2(0.62F, 0.38F) * size, Vec2(-nose * 0.75F, -1.4F) * size, 8), kRosy);
  hide.begin_layers(kLowestLayer);
  if (eyes == Eyes::happy)
    return hide.stroke(spot, arc(Vec2(0.75F * size), -0.22F, 0.22F, {0, -0.3F * size}), 0.34F * size, kInk);
  if (eyes == Eyes::bead) {
    disc(0.72F, {}, kInk);
    return disc(0.26F, {-0.2F, 0.26F}, kWhite);
  }
  // Each disc leaves part of the one beneath in view: ink at 1.14 under white at 0.98 shows as a
  // rim 0.16 wide.
  disc(1.14F, {}, kInk);
  disc(0.98F, {}, kWhite);
  disc(0.66F, {nose * 0.16F, -0.02F}, kInk);
  // The pupil shifts toward the nose, but the glint's offset from it is the same for both eyes, as
  // if lit from one side.
  disc(0.25F, {nose * 0.16F - 0.22F, 0.22F}, kWhite);

  if (eyes == Eyes::grumpy) line({1.2F, 0.62F}, {-1.1F, 1.35F}, 0.55F);
  if (eyes == Eyes::kind) line({0.9F, 1.75F}, {-1.1F, 1.25F}, 0.3F);
  if (eyes == Eyes::sleepy) {
    hide.patch(spot, arc(Vec2(1.02F * size), -0.24F, 0.24F), creature.paint("back"));
    // Lies on the lid's lower edge: the arc ends just short of a quarter turn, at a height of
    // about 0.06.
    line({1.08F, 0.06F}, {-1.08F, 0.06F}, 0.22F);
  }
  if (eyes != Eyes::lashes) return;
  for (const Vec2 root : arc(Vec2(1.05F), -0.2F, 0.04F)) {
    // The lashes do not overlap, so each starts from the same layer instead of piling up.
    hide.begin_layers(kLowestLayer);
    line(root, root * 1.45F, 0.13F);
  }
}

void add_teeth(Hide& hide, Vec2 spot, float size, int count, float length) {
  // The row covers 0.85 of the size to either side, inside the corners of the mouth. Four teeth at
  // size 1 are 0.425 wide and start at -0.85, -0.425, 0 and 0.425.
  const float width = 1.7F * size / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float left = -0.85F * size + width * static_cast<float>(i);
    hide.begin_layers(kLowestLayer + 2);
    hide.patch(spot, {{left, 0}, {left + width, 0}, {left + width / 2, -length * size}}, kWhite);
  }
}

void add_mouth(Creature& creature, Vec2 spot, float size) {
  Hide& hide = creature.hide;
  // Not scaled by size, so small and large mouths get equally thick lines.
  constexpr float kLine = 0.042F;
  hide.begin_layers(kLowestLayer);
  switch (engine::read_or(creature["mouth"], Mouth::smile)) {
    case Mouth::none: return;
    // The ellipse's centre is raised to bring the curve back around the spot: the corners end
    // about 0.1 of the size above it and the lowest point 0.3 below.
    case Mouth::smile: return hide.stroke(spot, arc({size, size * 0.7F}, 0.32F, 0.68F, {0, size * 0.4F}), kLine, kInk);
    case Mouth::frown:
      return hide.stroke(spot, arc({size, size * 0.7F}, -0.18F, 0.18F, {0, -size * 0.6F}), kLine * 1.4F, kInk);
    case Mouth::pout:
      hide.patch(spot, oval(Vec2(0.8F, 0.7F) * size), {Color::hex(0xF0607A), 0.5F});
      return hide.patch(spot, oval(Vec2(0.4F, 0.24F) * size), kThroat);
    case Mouth::open:
      hide.patch(spot, arc(Vec2(size * 0.9F), 0.25F, 0.75F), kThroat);
      return hide.patch(spot, oval(Vec2(0.45F, 0.24F) * size, {0, -0.58F * size}), kRosy);
    case Mouth::teeth:
      hide.patch(spot, arc({size, size * 0.75F}, 0.25F, 0.75F), kThroat);
      return add_teeth(hide, spot, size, 4, 0.42F);
    case Mouth::buck:
      hide.stroke(spot, {{-size, 0.02F}, {0, 0}, {size, 0.02F}}, kLine, kInk);
      return add_teeth(hide, spot, size * 0.7F, 2, 1.5F);
  }
}

}  // namespace

void add_face(Creature& creature) {
  // Without an eye spot there is no face at all, not even a mouth.
  if (!creature["eye_spot"].exists()) return;
  const auto eye = engine::read_as<Vec2>(creature["eye_spot"]);
  const auto size = engine::read_as<float>(creature["eye_size"]);
  add_eye(creature, eye, size, -1);
  // The second eye mirrors the first across the middle: (x, 0.3) is joined by (x, -0.3), with the
  // nose on its other side.
  if (creature["frontal"].as_bool()) add_eye(creature, {eye.x, -eye.y}, size, 1);
  add_mouth(creature, engine::read_as<Vec2>(creature["mouth_spot"]), engine::read_as<float>(creature["mouth_size"]));
}

}  // namespace reeflark
