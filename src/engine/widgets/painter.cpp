/*
 * Walks a canvas and turns its widgets' shapes into vertices, indices and batches of a draw list.
 * Before a rectangle's widgets paint, its placement is adopted, which sets the transform, clip,
 * alpha and density that the drawing calls rely on. Each shape then follows one path: a batch is
 * opened or continued, its vertices are added, and a fan of triangles closes it. Sprites are
 * requested from the atlas by name and pixel size, so much here keeps those sizes from varying
 * needlessly.
 */
#include "engine/widgets/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/host/device.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/sprites.h"

namespace engine {
namespace {

constexpr int kLargestSprite = 2048;

float rounded_up(float density, float steps_per_doubling) {
  // Rounds up to a fraction of a power of two: 3 becomes 4 with one step per doubling and about
  // 3.17 with three. The density must be above zero to give a useful logarithm.
  return std::exp2(std::ceil(std::log2(density) * steps_per_doubling) / steps_per_doubling);
}

float pixels_per_unit(const Placement& placement) {
  const Vec2 origin = placement.project({0, 0});
  return std::max(glm::distance(origin, placement.project({1, 0})), glm::distance(origin, placement.project({0, 1})));
}

}  // namespace

Painter::Painter(DrawList& list) : list_(list), atlas_(service<Atlas>()) {}

void Painter::paint(Canvas& canvas, glm::ivec2 target_size) {
  std::optional<Placement> root = canvas.placement();
  if (!root) return;
  glm::mat3 to_target(1);
  // Placements are in screen pixels; a target half as wide as the screen scales x by 0.5. The clip
  // has to be scaled along with the transform.
  to_target[0].x = float(target_size.x) / float(device().screen_size.x);
  to_target[1].y = float(target_size.y) / float(device().screen_size.y);
  root->to_screen = to_target * root->to_screen;
  root->clip = {to_target * Vec3(root->clip.min, 1), to_target * Vec3(root->clip.max, 1)};

  canvas_density_ = std::max(pixels_per_unit(*root), 0.01F);
  // In the world the density follows the view, so it moves in steps; otherwise every small change
  // of distance would ask for sprites of another size.
  canvas_density_ =
      canvas.space == Canvas::Space::world ? rounded_up(canvas_density_, 3) : canvas.pixels_per_unit() * to_target[0].x;
  walk_shown(canvas.node(), *root, [this](const Rect& rect, const Placement& placement) {
    if (rect.widgets().empty()) return;
    adopt(placement);
    for (const Widget* widget : rect.widgets()) {
      if (widget->enabled()) widget->paint(*this, rect.bounds());
    }
  });
}

void Painter::adopt(const Placement& placement) {
  at_ = placement;
  const float zoom = pixels_per_unit(placement) / canvas_density_;
  density_ = canvas_density_;
  // Zooms from 0.5 to 1.3 keep the canvas density, so a small pulse reuses its sprites. Beyond
  // that it goes by powers of two: 1.5 gives 2 and 0.4 gives 0.5.
  if (zoom > 1.3F || zoom < 0.5F) density_ *= std::clamp(rounded_up(zoom, 1), 0.125F, 8.0F);

  const glm::mat3& m = placement.to_screen;
  const auto near = [this](float a, float b) { return std::abs(a - b) < density_ * 0.002F; };
  // Snapping divides by one density, so it is allowed only where both axes scale by it, within a
  // fifth of a percent.
  square_ = near(m[0].x, density_) && near(m[1].y, density_) && m[0].y == 0 && m[0].z == 0 && m[2].z == 1;
}

Vec2 Painter::snap(Vec2 point) const {
  if (!square_) return point;
  // Centred widgets often land exactly on a half, where rounding errors must not make them flicker.
  constexpr float kTieBreak = 0.01F;
  const Vec2 pixel = at_.project(point);
  // At a density of 2, a point at pixel 10.5 goes to 11, which moves it by 0.25 units.
  return point + (glm::round(pixel + kTieBreak) - pixel) / density_;
}

const Patch& Painter::sprite(std::string_view name, glm::ivec2 pixel_size, bool silhouette) {
  pixel_size = glm::clamp(pixel_size, 1, kLargestSprite);
  return atlas_.get(patch_key(name, pixel_size.x, pixel_size.y, silhouette), [&] {
    Atlas::Made made{sprites().rasterise(name, pixel_size)};
    // The colours give way to the alpha alone, which leaves the shape for the tint to colour.
    if (silhouette) std::ranges::for_each(made.bitmap.pixels, [](Pixel& pixel) { pixel = Pixel(pixel.a); });
    return made;
  });
}

void Painter::solid(const Bounds& bounds, Color color) {
  const Patch& white = atlas_.get(patch_key(std::string_view("solid")), [] {
    Atlas::Made made{Bitmap({3, 3})};
    std::ranges::fill(made.bitmap.pixels, Pixel(255));
    return made;
  });
  // All corners sample the middle of the centre texel, so filtering does not reach past the white.
  add_quad(bounds, white, {Vec2(1.5F), Vec2(1.5F)}, color, color);
}

void Painter::quad(const Bounds& bounds, const Patch& patch, Color top, Color bottom) {
  add_quad(bounds, patch, {Vec2(0), patch.size}, top, bottom);
}

void Painter::sliced(const Bounds& bounds, const Patch& patch, Vec2 edge_pixels, Vec2 edge, Color color) {
  // In a width of 10 an edge of 8 becomes 5 on each side. The middle column is then empty and is
  // skipped when its quads are added.
  edge = glm::min(edge, bounds.size() / 2.0F);
  const std::array<Vec2, 4> cuts{bounds.min, bounds.min + edge, bounds.max - edge, bounds.max};
  const std::array<Vec2, 4> pixels{Vec2(0), edge_pixels, Vec2(patch.size) - edge_pixels, patch.size};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      add_quad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, patch,
               {{pixels[x].x, pixels[y].y}, {pixels[x + 1].x, pixels[y + 1].y}}, color, color);
    }
  }
}

// The polygon is in shares of the bounds, used for both place and picture, so it crops rather than
// squeezes. Every other point must be in plain view of the first, from which the triangles fan.
void Painter::part(const Bounds& bounds, const Patch& patch, std::span<const Vec2> polygon, Color color) {
  if (!patch.texture || color.a <= 0) return;
  const uint32_t first = begin(patch);
  for (const Vec2 share : polygon) {
    add_vertex(bounds.min + share * bounds.size(), patch, share * Vec2(patch.size), faded(color));
  }
  close_fan(first);
}

void Painter::add_quad(const Bounds& bounds, const Patch& patch, const Bounds& patch_pixels, Color top, Color bottom) {
  if (!patch.texture || bounds.empty() || (top.a <= 0 && bottom.a <= 0)) return;
  const uint32_t first = begin(patch);
  const Pixel upper = faded(top), lower = faded(bottom);
  add_vertex(bounds.min, patch, patch_pixels.min, lower);
  add_vertex({bounds.max.x, bounds.min.y}, patch, {patch_pixels.max.x, patch_pixels.min.y}, lower);
  add_vertex(bounds.max, patch, patch_pixels.max, upper);
  add_vertex({bounds.min.x, bounds.max.y}, patch, {patch_pixels.min.x, patch_pixels.max.y}, upper);
  close_fan(first);
}

// Continues the last batch while texture and clip stay the same, since only neighbours can merge
// without changing the drawing order. Call it before adding vertices; the result is the index of
// the shape's first one.
uint32_t Painter::begin(const Patch& patch) {
  auto& batches = list_.batches;
  if (batches.empty() || batches.back().texture != patch.texture || batches.back().clip != at_.clip) {
    batches.push_back({patch.texture, at_.clip, list_.indices.size()});
  }
  return static_cast<uint32_t>(list_.vertices.size());
}

// `patch_pixel` counts from the patch's bottom left.
void Painter::add_vertex(Vec2 point, const Patch& patch, Vec2 patch_pixel, Pixel color) {
  // Texture rows count from the top, so y is flipped: in a patch 20 high, 0 becomes row 20, its
  // bottom edge.
  const Vec2 texel = Vec2(patch.corner) + Vec2(patch_pixel.x, float(patch.size.y) - patch_pixel.y);
  list_.vertices.push_back({at_.project(point), texel / Vec2(patch.texture->size()), color});
}

void Painter::close_fan(uint32_t first_vertex) {
  // Takes all vertices from the first to the end of the list, so nothing else may be added in
  // between. A quad that starts at 8 gives 8, 9, 10 and 8, 10, 11.
  for (auto i = first_vertex + 2; i < list_.vertices.size(); ++i) {
    list_.indices.insert(list_.indices.end(), {first_vertex, i - 1, i});
  }
  // Counted from the batch's start, as it may already hold earlier shapes.
  list_.batches.back().count = list_.indices.size() - list_.batches.back().first;
}

Pixel Painter::faded(Color color) const { return to_pixel(color.with_alpha(color.a * at_.alpha)); }

}  // namespace engine
