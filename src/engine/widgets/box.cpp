/*
 * Draws a box from a bitmap that can be much smaller: paint works out a mould with a squeezed
 * middle, the atlas keeps the layers rasterised in it, and the painter stretches the middle back
 * while the ends keep their size. Layers are blended in their order, the first lowest. Rasterising
 * works in pixels, with y upwards from the box's bottom edge, and paint divides by the density to
 * return to units.
 */
#include "engine/widgets/box.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/registry.h"
#include "engine/widgets/painter.h"

namespace engine {
namespace {

// A box is rasterised once, with its ends at full size and its middle squeezed into this many pixels.
constexpr glm::ivec2 kMiddle{2, 64};

// All in pixels.
struct Mould {
  glm::ivec2 box;
  int margin = 1;  // around the box, for layers that reach outside it
  int end = 0;     // from the outer edge to where every layer runs straight
  glm::ivec2 bitmap{0};

  glm::ivec2 whole() const { return box + 2 * margin; }
  bool squeezed(int axis) const { return bitmap[axis] < whole()[axis]; }

  // From a pixel's middle in the bitmap to the same place in the box.
  float in_box(int axis, int pixel) const {
    const float at = float(pixel) + 0.5F;
    // Ends map one to one and the middle alone is stretched. With 202 pixels squeezed into 46 and
    // an end of 22, pixel 21 stays at 21.5, pixels 22 and 23 land at 61.5 and 140.5, and pixel 24
    // at 180.5, each less the margin.
    const float stretch = squeezed(axis) ? clamp01((at - float(end)) / float(kMiddle[axis])) : 0;
    return at + stretch * float(whole()[axis] - bitmap[axis]) - float(margin);
  }
};

Mould mould_for(const std::vector<BoxLayer>& layers, glm::ivec2 box, float density) {
  Mould mould{box};
  const float half_side = float(std::min(box.x, box.y)) / 2;
  for (const BoxLayer& layer : layers) {
    const auto [outermost, innermost] = std::minmax({layer.inset.x, layer.inset.y, layer.inset.z, layer.inset.w});
    mould.margin = std::max(mould.margin, ceil_to_int(-outermost * density) + 1);
    mould.end = std::max(mould.end, ceil_to_int(std::min(layer.radius * density, half_side) + innermost * density) + 1);
  }
  mould.end += mould.margin;
  // A box of 200 by 80 pixels at density 2, with radius 8 and inset 2, has margin 1 and end 16 + 4
  // + 1 + 1 = 22. Its bitmap is 46 by 82: squeezed across, but not in height, as 2 * 22 + 64
  // exceeds 82.
  mould.bitmap = glm::min(mould.whole(), 2 * mould.end + kMiddle);
  return mould;
}

void lay_on(std::vector<Vec4>& colors, const Mould& mould, const BoxLayer& layer, float density) {
  const Vec4 inset = layer.inset * density;
  Bounds area{{inset.x, inset.y}, Vec2(mould.box) - Vec2(inset.z, inset.w)};
  area.min.y = area.max.y - area.size().y * layer.share;
  if (area.empty()) return;
  const Vec2 half = area.size() / 2.0F;
  const float radius = std::min({layer.radius * density, half.x, half.y});

  for (int y = 0; y < mould.bitmap.y; ++y) {
    const float height = mould.in_box(1, y);
    const Color color = lerp(layer.bottom, layer.top, (height - area.min.y) / area.size().y);
    for (int x = 0; x < mould.bitmap.x; ++x) {
      const Vec2 out = glm::abs(Vec2(mould.in_box(0, x), height) - area.center()) - half + radius;
      // The signed distance to the rounded edge, negative inside. Alpha fades over half a pixel to
      // either side, so a pixel 0.25 outside is a quarter covered.
      const float distance = glm::length(glm::max(out, 0.0F)) + std::min(std::max(out.x, out.y), 0.0F) - radius;
      // The same shape, shrunk by the ring's width, is taken out again: with a ring of 2 pixels, a
      // pixel 3 inside has a hollow of 1 and so no alpha.
      const float hollow = layer.ring > 0 ? clamp01(0.5F - distance - layer.ring * density) : 0;
      const float alpha = (clamp01(0.5F - distance) - hollow) * color.a;
      // Bitmap rows run from the top while y runs upwards, hence the flip. Blending towards an
      // alpha of 1 leaves the sum premultiplied, as Pixel wants it.
      Vec4& below = colors[size_t(mould.bitmap.y - 1 - y) * mould.bitmap.x + x];
      below += (Vec4(color.rgb(), 1) - below) * alpha;
    }
  }
}

Atlas::Made rasterise(const std::vector<BoxLayer>& layers, const Mould& mould, float density) {
  Atlas::Made made{Bitmap(mould.bitmap)};
  std::vector<Vec4> colors(made.bitmap.pixels.size(), Vec4(0));
  for (const BoxLayer& layer : layers) lay_on(colors, mould, layer, density);
  std::ranges::transform(colors, made.bitmap.pixels.begin(), [](Vec4 color) { return Pixel(color * 255.0F + 0.5F); });
  return made;
}

}  // namespace

void read(const Json& json, BoxLayer& layer) {
  const Json& color = json["color"];
  layer.top = read_or(color.is_array() ? color[0] : color, Color());
  layer.bottom = read_or(color[1], layer.top);
  layer.radius = read_or(json["radius"], 0.0F);
  layer.inset = read_or(json["inset"], Vec4(0));
  layer.share = read_or(json["share"], 1.0F);
  layer.ring = read_or(json["ring"], 0.0F);
}

void Box::set_layers(std::vector<BoxLayer> layers) {
  layers_ = std::move(layers);
  // Paint knows the layers by this hash alone, so whatever changes layers_ must renew it.
  look_ = patch_key(std::string_view(reinterpret_cast<const char*>(layers_.data()), layers_.size() * sizeof(BoxLayer)));
}

void Box::paint(Painter& painter, const Bounds& bounds) const {
  if (layers_.empty()) return painter.solid({painter.snap(bounds.min), painter.snap(bounds.max)}, color);
  const float density = painter.density();
  const glm::ivec2 pixels(round_to_int(bounds.size().x * density), round_to_int(bounds.size().y * density));
  if (pixels.x <= 0 || pixels.y <= 0) return;

  const Mould mould = mould_for(layers_, pixels, density);
  // Of the width only the bitmap's is in the key, so boxes that differ just in how far their
  // middle stretches share a patch. The full height is in it, because gradients and shares depend
  // on it.
  const Patch& patch = painter.atlas().get(patch_key(look_, mould.bitmap.x, pixels.y, density),
                                           [&] { return rasterise(layers_, mould, density); });
  const Vec2 size = Vec2(mould.whole()) / density;
  const Vec2 corner = painter.snap(bounds.center() - size / 2.0F);
  // An axis that is not squeezed gets ends of 0, having no middle to stretch.
  const Vec2 ends = Vec2(mould.squeezed(0), mould.squeezed(1)) * float(mould.end);
  painter.sliced({corner, corner + size}, patch, ends, ends / density, color);
}

ENGINE_COMPONENT(Box) { type.field("color", &Box::color).property("layers", &Box::set_layers); }

}  // namespace engine
