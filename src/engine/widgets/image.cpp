/*
 * Turns an image's settings into one painter call. The area is worked out first and aligned to
 * pixels, then a patch is fetched at the resolution it will be drawn at, and the patch goes out
 * nine-sliced, whole or cut to a polygon, in that order of precedence.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/registry.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/sprites.h"

namespace engine {
namespace {

// Where a hand that has gone this far round from the top meets the edge of the unit square.
Vec2 on_edge(float turns) {
  const Vec2 hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
  // Dividing by the longer component pushes the hand out to the square's edge: an eighth of a turn
  // gives (1, 1), a quarter (1, 0.5).
  return 0.5F + hand / std::max(std::abs(hand.x), std::abs(hand.y)) / 2.0F;
}

std::vector<Vec2> filled_part(Image::Fill fill, float amount) {
  if (fill == Image::Fill::horizontal) return {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
  if (fill == Image::Fill::vertical) return {{0, 0}, {1, 0}, {1, amount}, {0, amount}};
  // The centre comes first because the painter fans triangles from the first point. A quarter
  // gives the centre, (0.5, 1), (1, 1) and (1, 0.5).
  std::vector<Vec2> fan{Vec2(0.5F), on_edge(0)};
  for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
    if (corner < amount) fan.push_back(on_edge(corner));
  }
  fan.push_back(on_edge(amount));
  return fan;
}

}  // namespace

void Image::paint(Painter& painter, const Bounds& bounds) const {
  if (!texture && sprite.empty()) return;
  const Vec2 natural = texture ? Vec2(texture->size()) : sprites().natural_size(sprite);
  if (natural.x <= 0 || natural.y <= 0 || bounds.empty() || color.a <= 0) return;

  const float density = painter.density();
  const bool sliced = border > 0 && !texture;
  Vec2 size = bounds.size() - 2 * padding;
  // The smaller ratio wins: 100 by 50 in a room of 60 by 60 becomes 60 by 30.
  if (keep_aspect && !sliced) size = natural * std::min(size.x / natural.x, size.y / natural.y);
  size = glm::round(size * density) / density;
  const Vec2 corner = painter.snap(bounds.center() - size / 2.0F);
  const Bounds area{corner, corner + size};

  // A sliced sprite is rasterised at its natural size, so that its border measures `border *
  // density` pixels in the patch.
  const Patch patch = texture ? Patch{texture, {0, 0}, texture->size()}
                              : painter.sprite(sprite, glm::round((sliced ? natural : size) * density), silhouette);
  if (sliced) return painter.sliced(area, patch, Vec2(border * density), Vec2(border), color);
  if (fill == Fill::none) return painter.quad(area, patch, color);
  painter.part(area, patch, filled_part(fill, clamp01(fill_amount)), color);
}

ENGINE_COMPONENT(Image) {
  type.field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("keep_aspect", &Image::keep_aspect)
      .field("silhouette", &Image::silhouette)
      .field("border", &Image::border)
      .field("padding", &Image::padding)
      .field("fill", &Image::fill)
      .field("fill_amount", &Image::fill_amount);
}

}  // namespace engine
