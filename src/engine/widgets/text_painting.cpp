/*
 * Paints laid-out lines of text as quads, one for each visible letter or inline sprite. Each
 * line's start is snapped to pixels, then a pen runs along its glyphs in unscaled units. Letters
 * are cut at the painter's density and fetched from the atlas by a key, so the quads supply the
 * colour. An outlined label is walked twice, outlines before letters.
 */
#include "engine/widgets/text_painting.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/painter.h"

namespace engine {
namespace {

// A letter is rasterised at this many offsets within a pixel, so that small text keeps its spacing and stays sharp.
constexpr float kPhases = 3;
constexpr float kLargestLetter = 300;  // pixels

Atlas::Made rasterise(Face& face, uint32_t glyph, const GlyphCut& cut) {
  const GlyphMask mask = face.rasterise(glyph, cut);
  Atlas::Made made{Bitmap(mask.size), mask.top_left};
  std::ranges::transform(mask.coverage, made.bitmap.pixels.begin(), [](uint8_t covered) { return Pixel(covered); });
  return made;
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class TextPainter {
 public:
  TextPainter(Painter& painter, const Label& label, const TextBlock& block, float scale)
      : painter_(painter), label_(label), block_(block), scale_(scale) {}

  void paint(const SetLine& set, bool outline) {
    const Vec2 start = painter_.snap(set.pen);
    float pen = 0;
    for (size_t i = set.line.first; i < set.line.end; ++i) {
      const TextBlock::Glyph& glyph = block_.glyphs()[i];
      // A negative count shows everything. Returning here leaves out the ellipsis as well.
      if (label_.visible_characters >= 0 && glyph.character >= label_.visible_characters) return;
      // Blank glyphs are skipped inside, but their advance must still move the pen.
      paint_glyph(glyph, start, pen, outline);
      pen += glyph.advance;
    }
    if (set.line.ellipsis) paint_glyph(block_.ellipsis_of(set.line), start, pen, outline);
  }

 private:
  void paint_glyph(const TextBlock::Glyph& glyph, Vec2 start, float pen, bool outline) {
    const Vec2 offset = (Vec2(pen, 0) + glyph.offset) * scale_;
    if (glyph.blank) return;
    if (glyph.face) paint_letter(glyph, start, offset, outline);
    // A glyph without a face is a sprite, which gets no outline.
    if (!glyph.face && !outline) paint_sprite(glyph, start + offset);
  }

  void paint_letter(const TextBlock::Glyph& glyph, Vec2 start, Vec2 offset, bool outline) {
    const TextSpan& span = block_.spans()[glyph.span];
    // Caps the cut, not the size on screen: a span of 100 at density 4 is cut at density 3, and
    // the quad makes up the difference.
    const float density = std::min(painter_.density(), kLargestLetter / span.size);
    const float size = span.size * scale_ * density;
    // Rounds to a third of a pixel: 10.4 becomes 10.33, of which the third goes into the cut and
    // the 10 into the quad's corner.
    const float x = std::round(offset.x * density * kPhases) / kPhases;
    const GlyphCut cut{size, x - std::floor(x), label_.dilate * size, outline ? label_.outline_width * size : 0,
                       outline ? round_to_int(label_.shadow_drop * size) : 0};
    const size_t key =
        patch_key(glyph.face, glyph.id, size, round_to_int(cut.shift * kPhases), cut.dilate, cut.outline, cut.shadow);
    const Patch& patch = painter_.atlas().get(key, [&] { return rasterise(*glyph.face, glyph.id, cut); });

    // The bearing is that of the top left corner, so the height is taken off: a bearing of 9 and a
    // height of 12 put the bottom 3 pixels below the baseline.
    const Vec2 corner(std::floor(x) + float(patch.bearing.x), patch.bearing.y - patch.size.y);
    const Vec2 min = start + Vec2(0, offset.y) + corner / density;
    const Bounds area{min, min + Vec2(patch.size) / density};
    // The outline takes on the label's alpha, so both fade together.
    if (outline) return painter_.quad(area, patch, times(label_.outline_color, Color().with_alpha(label_.color.a)));
    const Color color = color_of(span);
    painter_.quad(area, patch, color, times(color, label_.foot_tint));
  }

  void paint_sprite(const TextBlock::Glyph& glyph, Vec2 pen) {
    const TextSpan& span = block_.spans()[glyph.span];
    const Vec2 pixels =
        glm::round(Vec2(glyph.advance, span.size * TextBlock::kSpriteHeight) * scale_ * painter_.density());
    // Goes back from whole pixels to units, so that the quad matches the size at which the sprite
    // is requested.
    const Vec2 size = pixels / painter_.density();
    const Vec2 corner = painter_.snap(pen + Vec2(0, span.size * scale_ * TextBlock::kMiddle - size.y / 2));
    painter_.quad({corner, corner + size}, painter_.sprite(span.sprite, pixels, false),
                  Color().with_alpha(label_.color.a));
  }

  // Light letters tell of a dark ground.
  Color color_of(const TextSpan& span) const {
    if (!span.color) return label_.color;
    // Weighs the channels by brightness: a white label gives 1 and picks on_dark, a mid grey gives
    // 0.5 and picks on_light.
    const bool on_dark = glm::dot(label_.color.rgb(), Vec3(0.3F, 0.6F, 0.1F)) > 0.6F;
    return times(on_dark ? span.color->on_dark : span.color->on_light, Color().with_alpha(label_.color.a));
  }

  Painter& painter_;
  const Label& label_;
  const TextBlock& block_;
  float scale_;
};

}  // namespace

void paint_text(Painter& painter, const Label& label, const TextBlock& block, const std::vector<SetLine>& lines,
                float scale) {
  TextPainter text(painter, label, block, scale);
  // Every outline first, or each would cut into the letter before it.
  if (label.outline_width > 0) {
    for (const SetLine& line : lines) text.paint(line, true);
  }
  for (const SetLine& line : lines) text.paint(line, false);
}

}  // namespace engine
