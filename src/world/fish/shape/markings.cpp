/*
 * Paints one pattern, chosen by the creature's "marking", on the flanks of its body.
 * add_markings() picks the shape and measures, and a Marker works out the places and hands
 * outlines or lines to the hide, which bends them onto the skin. Only the spines go straight to
 * the mesh builder as solid tubes. Marks keep to the "marked" part of the length, and their order
 * matters where they overlap, because the hide lays each one over the last.
 */
#include <cmath>

#include "engine/content/read.h"
#include "world/fish/shape/creature.h"

namespace reeflark {
namespace {

using engine::Vec2;

// Patterns that are painted on the flanks: scattered ones first, then single emblems.
enum class Marking {
  none,
  spots,
  speckles,
  blots,
  stars,
  diamonds,
  plates,
  lights,
  zigzag,
  ribs,
  spines,
  disc,
  star,
  flower,
  heart,
  dial
};

// Holds references, so it must not outlive the creature. The span is a pair of shares of the
// body's length, head end first, and along() maps 0 to 1 onto it.
class Marker {
 public:
  explicit Marker(Creature& creature)
      : creature_(creature), hide_(creature.hide), span_(engine::read_or(creature["marked"], Vec2(0.36F, 0.86F))) {}

  // Staggered rows about `pitch` apart, jittered; `outline` is given each mark's own size.
  void scatter(float pitch, float size, float jitter, const std::function<Hide::Outline(float)>& outline) {
    const int rows = count_along(pitch);
    // At least two, so that the odd rows, which have one fewer, still get a mark.
    const int across = std::max(engine::round_to_int(1.45F * hide_.girth(middle().x) / pitch), 2);
    int index = 0;
    for (int row = 0; row < rows; ++row) {
      const int count = across - row % 2;
      for (int place = 0; place < count; ++place, ++index) {
        // A jitter of 0 cancels all wander, which leaves a regular grid for diamonds and plates.
        const Vec2 wander = jitter * (Vec2(engine::scatter(index, 1), engine::scatter(index, 2)) - 0.5F);
        const float u = along((row + 0.5F + wander.x) / rows);
        // Centring each row makes the stagger: with three across and no jitter, even rows stand at
        // -0.4, 0.1 and 0.6, and odd ones at -0.15 and 0.35, in between.
        const float h = (place - (count - 1) / 2.0F + wander.y * 0.6F) * 1.5F / across + 0.1F;
        // Marks shrink where the body is thin: a quarter of the usual girth halves them. The cap
        // stops them growing beyond 1.1 on a stout body, before jitter.
        const float share =
            std::min(std::sqrt(hide_.girth(u) / kUsualGirth), 1.1F) * (1 + jitter * (engine::scatter(index, 3) - 0.5F));
        // Neighbours in a row start on different layers, so they don't meet at the same depth
        // where they overlap. Without the reset, each mark would float further off the skin than
        // the last.
        hide_.begin_layers(index % 2);
        hide_.patch({u, h}, outline(size * share), creature_.mark(index));
      }
    }
  }

  void lights() {
    constexpr int kCount = 6;
    for (int i = 0; i < kCount; ++i) {
      hide_.begin_layers();
      hide_.patch({along((i + 0.5F) / kCount), -0.3F}, oval(Vec2(0.055F), {}, 8), creature_.mark(i));
    }
  }

  // Crosswise lines, kinked by `kink` at every other point.
  void lines(float pitch, float kink) {
    const int count = count_along(pitch);
    for (int i = 0; i < count; ++i) {
      const float u = along((i + 0.5F) / count);
      Hide::Outline line;
      for (int step = -3; step <= 3; ++step) {
        // Odd steps take the kink, negative ones too, as -3 & 1 is 1. With no kink the line is an
        // arc whose ends lean 0.108 toward the head.
        const float bow = kink != 0 ? kink * (step & 1) : -0.012F * step * step;
        // Seven points reach 0.72 of the girth to either side of the spot.
        line.emplace_back(hide_.backward(u) * hide_.girth(u) * (step * 0.24F) + hide_.tailward(u) * bow);
      }
      hide_.begin_layers();
      hide_.stroke({u, 0.1F}, line, 0.07F, creature_.mark(i));
    }
  }

  void spines() {
    for (int ring = 0; ring < 4; ++ring) {
      const float u = along(ring / 3.2F);
      for (int i = 0; i < 8; ++i) {
        // Eight spines stand 45 degrees apart, and every other ring is turned by half of that.
        const float angle = (i + ring % 2 * 0.5F) * engine::kPi / 4;
        engine::Vec3 root = hide_.point({u, std::cos(angle)});
        // point() knows only the near flank, so the second half of the circle is mirrored to the
        // far one.
        if (std::sin(angle) < 0) root.z = -root.z;
        // Measured from the middle of the spine rather than the nearest part of it, so the spines
        // also fan out toward head and tail.
        const engine::Vec3 out = glm::normalize(root - hide_.spine(0.5F));
        // Each tube starts 0.04 under the skin, so that its base is hidden, and ends in a tip 0.23
        // outside.
        hide_.builder.tube([&](float t) { return root + out * (0.27F * t - 0.04F); },
                           [](float t) { return 0.085F * (1 - t); }, creature_.mark(ring + i), 1, 4);
      }
    }
  }

  void emblem(const std::function<Hide::Outline(float)>& outline) {
    hide_.patch(middle(), outline(hide_.girth(middle().x) * 0.5F), creature_.mark(0));
  }

  void flower() {
    const float size = hide_.girth(middle().x) * 0.26F;
    for (const Vec2 petal : oval(Vec2(size), {}, 5)) {
      // All petals share one layer. The centre below is painted without a reset and so lies on top
      // of them.
      hide_.begin_layers();
      hide_.patch(middle(), oval(Vec2(size * 0.58F), petal, 8), creature_.mark(0));
    }
    hide_.patch(middle(), oval(Vec2(size * 0.5F), {}, 8), creature_.paint("gold"));
  }

  void dial() {
    const float size = hide_.girth(middle().x) * 0.55F;
    hide_.patch(middle(), oval(Vec2(size), {}, 14), creature_.paint("ink"));
    // The smaller disc leaves a rim of ink around it, and both hands are a single line bent at the
    // centre.
    hide_.patch(middle(), oval(Vec2(size * 0.86F), {}, 14), creature_.mark(0));
    hide_.stroke(middle(), {{0, size * 0.7F}, {0, size * 0.3F}, {0, 0}, {size * 0.45F, -size * 0.2F}}, 0.05F,
                 creature_.paint("ink"));
  }

 private:
  static constexpr float kUsualGirth = 0.55F;

  int count_along(float pitch) const {
    // Half the length of a body 2 long, at a pitch of 0.28, gives 3.57 and so four.
    return std::max(engine::round_to_int((span_.y - span_.x) * hide_.length() / pitch), 2);
  }
  float along(float share) const { return span_.x + (span_.y - span_.x) * share; }
  Vec2 middle() const { return {along(0.42F), 0}; }

  Creature& creature_;
  Hide& hide_;
  Vec2 span_;
};

Hide::Outline dot(float size) { return oval(Vec2(size), {}, 8); }
Hide::Outline five_points(float size) { return star(size, 0.48F, 5); }

Hide::Outline heart(float size) {
  // Clockwise from the notch. The mean of the corners, (0, 0.35), falls just below the notch and
  // inside the shape, where patch() starts its rings.
  Hide::Outline outline{{0, 0.4F},  {0.35F, 0.8F},  {0.8F, 0.7F},  {0.9F, 0.15F},
                        {0, -0.9F}, {-0.9F, 0.15F}, {-0.8F, 0.7F}, {-0.35F, 0.8F}};
  for (Vec2& corner : outline) corner *= size;
  return outline;
}

}  // namespace

void add_markings(Creature& creature) {
  Marker marker(creature);
  switch (engine::read_or(creature["marking"], Marking::none)) {
    case Marking::none: return;
    // The numbers for scatter() are pitch, size and jitter, in that order.
    case Marking::spots: return marker.scatter(0.28F, 0.085F, 0.5F, dot);
    case Marking::speckles:
      return marker.scatter(0.19F, 0.042F, 0.9F, [](float size) { return oval(Vec2(size), {}, 6); });
    case Marking::blots: return marker.scatter(0.42F, 0.17F, 0.7F, [](float size) { return star(size, 0.82F, 5); });
    case Marking::stars: return marker.scatter(0.32F, 0.115F, 0.6F, five_points);
    case Marking::diamonds: return marker.scatter(0.24F, 0.1F, 0, [](float size) { return oval(Vec2(size), {}, 4); });
    case Marking::plates: return marker.scatter(0.36F, 0.16F, 0, [](float size) { return oval(Vec2(size), {}, 6); });
    case Marking::lights: return marker.lights();
    case Marking::zigzag: return marker.lines(0.28F, 0.11F);
    case Marking::ribs: return marker.lines(0.22F, 0);
    case Marking::spines: return marker.spines();
    case Marking::disc: return marker.emblem([](float size) { return oval(Vec2(size * 0.8F), {}, 14); });
    case Marking::star: return marker.emblem(five_points);
    case Marking::flower: return marker.flower();
    case Marking::heart: return marker.emblem(heart);
    case Marking::dial: return marker.dial();
  }
}

}  // namespace reeflark
