/*
 * Paints the built-in sprite shapes into one bitmap, a cell for each. coverage describes a shape
 * by distances to its edge, which solid turns into alpha. paint_sprite_atlas and atlas_point both
 * rely on corner_of and the same margin, so a change to the layout must reach both.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/model/geometry.h"

namespace engine {
namespace {

constexpr int kCell = 96;
constexpr int kMargin = 2;
constexpr glm::ivec2 kCells{6, 3};
static_assert(enum_count<SpriteShape> <= kCells.x * kCells.y);

// Distances to an edge, negative inside.
float circle(Vec2 p, Vec2 centre, float radius) { return glm::distance(p, centre) - radius; }

// A line with round ends whose radius runs from one end to the other. The ends must differ, or the
// division is by zero.
float stroke(Vec2 p, Vec2 from, Vec2 to, float from_radius, float to_radius) {
  const float along = clamp01(glm::dot(p - from, to - from) / glm::dot(to - from, to - from));
  return circle(p, glm::mix(from, to, along), glm::mix(from_radius, to_radius, along));
}

// The point, turned and mirrored into the half of one arm that points up.
Vec2 folded(Vec2 p, int arms) {
  // The angle is measured from straight up. With 5 arms of 72 degrees, a point at 50 is 22 short
  // of the next arm and lands at 22.
  const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), kTurn / float(arms)));
  return glm::length(p) * Vec2(std::sin(angle), std::cos(angle));
}

// Alpha falls from 1 to 0 between -1/48 and 1/48, a ramp about two texels wide that smooths the
// edge.
float solid(float distance) { return clamp01(0.5F - distance * kCell / 4); }

// p runs -1..1, with y up.
float coverage(SpriteShape shape, Vec2 p) {
  const float radius = glm::length(p);
  const Vec2 halved{std::abs(p.x), p.y};
  switch (shape) {
    case SpriteShape::disc: return solid(radius - 0.97F);
    case SpriteShape::glow: return clamp01(1 - radius) * clamp01(1 - radius) * (1.3F - radius) / 1.3F;
    case SpriteShape::ring: return solid(std::abs(radius - 0.9F) - 0.07F);
    case SpriteShape::square: return solid(std::max(halved.x, std::abs(p.y)) - 0.98F);
    case SpriteShape::star: return solid(stroke(folded(p, 5), {0, 0}, {0, 0.88F}, 0.42F, 0.08F));
    // Not a true distance, but zero on a curve that bends inwards between four points.
    case SpriteShape::sparkle: return solid((std::sqrt(halved.x) + std::sqrt(std::abs(p.y)) - 1) / 2);
    case SpriteShape::drop: return solid(stroke(p, {0, 0.38F}, {0, -0.9F}, 0.58F, 0.05F));
    case SpriteShape::puff: return solid(std::min(circle(folded(p, 6), {0, 0.55F}, 0.41F), radius - 0.6F));
    // The rim is opaque and the inside keeps 0.2, with a small highlight at the upper left.
    case SpriteShape::bubble:
      return std::max(solid(radius - 0.96F) * (0.2F + 0.8F * solid(0.84F - radius)),
                      solid(circle(p, {-0.35F, 0.38F}, 0.17F)));
    case SpriteShape::heart: return solid(stroke(halved, {0.42F, 0.32F}, {0, -0.78F}, 0.52F, 0.08F));
    // Mirroring a circle centred beyond the middle leaves the overlap of two circles, pointed at
    // top and bottom.
    case SpriteShape::leaf: return solid(circle(halved, {-0.7F, 0}, 1.18F));
    case SpriteShape::flake:
      return solid(std::min(stroke(folded(p, 6), {0, 0}, {0, 0.88F}, 0.09F, 0.08F),
                            stroke(folded(p, 6), {0, 0.48F}, {0.24F, 0.7F}, 0.07F, 0.07F)));
    case SpriteShape::beam:  // from the left, widening and fading
      // The half width grows from 0.1 at the left to 1 at the right, while the alpha falls from 1
      // to 0.
      return (1 - glm::smoothstep(0.5F, 1.0F, std::abs(p.y) / (0.55F + 0.45F * p.x))) * (1 - p.x) / 2;
    case SpriteShape::note:
      return solid(std::min({circle(p, {-0.3F, -0.55F}, 0.38F), stroke(p, {0, -0.55F}, {0, 0.85F}, 0.09F, 0.09F),
                             stroke(p, {0.05F, 0.8F}, {0.6F, 0.4F}, 0.14F, 0.1F)}));
    case SpriteShape::z:
      return solid(std::min(stroke({p.x, std::abs(p.y)}, {-0.6F, 0.7F}, {0.6F, 0.7F}, 0.2F, 0.2F),
                            stroke(p, {-0.6F, -0.7F}, {0.6F, 0.7F}, 0.2F, 0.2F)));
    // A second circle bites into the disc, and the bitten part keeps a faint 0.05.
    case SpriteShape::moon: return solid(radius - 0.97F) * (0.05F + 0.95F * solid(-circle(p, {-0.46F, 0.27F}, 0.84F)));
    case SpriteShape::ribbon: return clamp01((1 - halved.x) * 1.5F);
  }
  return 0;
}

// Cells fill row by row: value 8 lies in column 2 of row 1, at (192, 96).
glm::ivec2 corner_of(SpriteShape shape) { return glm::ivec2(int(shape) % kCells.x, int(shape) / kCells.x) * kCell; }

}  // namespace

Bitmap paint_sprite_atlas() {
  Bitmap atlas{kCells * kCell};
  for (const SpriteShape shape : enum_values<SpriteShape>()) {
    const glm::ivec2 corner = corner_of(shape);
    // The margin stays unpainted, so that filtering at a cell's edge doesn't pick up its
    // neighbour.
    for (int y = kMargin; y < kCell - kMargin; ++y) {
      for (int x = kMargin; x < kCell - kMargin; ++x) {
        const Vec2 uv = (Vec2(x, y) + 0.5F - float(kMargin)) / float(kCell - 2 * kMargin);
        const float alpha = coverage(shape, {uv.x * 2 - 1, 1 - uv.y * 2});
        // The same value in all four channels is white already multiplied by its alpha.
        atlas.at(corner.x + x, corner.y + y) = glm::u8vec4(uint8_t(alpha * 255));
      }
    }
  }
  return atlas;
}

Vec2 atlas_point(SpriteShape shape, Vec2 uv) {
  // uv runs 0..1 over the painted part from its top left, so 0 and 1 fall on the inner side of the
  // margin.
  return (Vec2(corner_of(shape) + kMargin) + uv * float(kCell - 2 * kMargin)) / Vec2(kCells * kCell);
}

}  // namespace engine
