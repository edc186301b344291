/*
 * Shapes, fits and paints text. Text and settings become a block of glyphs that is kept until one
 * of them changes; measuring and fitting work on that block and remember their last answer.
 * Measuring gives the size before any shrinking, while fitting picks lines and a scale for a given
 * room. Painting and the queries about what is shown go through the same fitting, so they agree
 * when given the same room.
 */
#include "engine/widgets/label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text_block.h"
#include "engine/text/utf8.h"
#include "engine/widgets/label_fields.h"
#include "engine/widgets/sprites.h"
#include "engine/widgets/text_painting.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultFont = "Fonts & Materials/default";
constexpr float kUnbounded = 1e9F;
// Shrinking goes in steps, so that a counter does not rasterise its digits anew at every value.
constexpr float kShrinkStep = 0.95F;
// A line or block may exceed its room by this much, in the label's units, and still count as
// fitting.
constexpr float kTolerance = 0.5F;

using Lines = std::vector<TextBlock::Line>;

float width_of(const Lines& lines) {
  float width = 0;
  for (const auto& line : lines) width = std::max(width, line.width);
  return width;
}

float height_of(const Lines& lines, float line_height) {
  float height = 0;
  for (const auto& line : lines) height += line.size * line_height;
  return height;
}

float sprite_aspect(std::string_view name) {
  const Vec2 size = sprites().natural_size(name);
  return size.y > 0 ? size.x / size.y : 1;
}

// Text that is not rich becomes a single span, so tags in it stay ordinary letters.
std::vector<TextSpan> spans_of(const Label& label) {
  if (label.rich) return parse_markup(label.text(), label.font_size);
  return {{.text = decode_utf8(label.text()), .size = label.font_size}};
}

}  // namespace

// The shaped text with everything derived from it. It is replaced as a whole when its input
// changes, so the remembered results below never need clearing one by one.
struct Label::Shaped {
  using Settings = std::tuple<float, bool, bool, bool, float, float, float>;

  // The public fields can change without a setter, so they are compared at each use. A field that
  // shaping or fitting reads belongs here, or a change to it would leave old lines in place.
  static Settings settings_of(const Label& l) {
    return {l.font_size, l.rich, l.fixed_digits, l.wraps, l.line_height, l.smallest_scale, l.smallest_size};
  }

  Settings settings;
  TextBlock block;
  // Initialised from `block`, so it has to be declared after it.
  Lines unwrapped = block.break_lines(kUnbounded);

  float measured_width = -1;
  float measured_height = 0;
  // Layout asks for the width of the same lines again and again, and balancing them breaks the text many times.
  float balanced_room = -1;
  float balanced_width = 0;

  // The room that the lines, scale and verdict below were worked out for.
  Vec2 fitted_to{-1};
  Lines lines;
  float scale = 1;
  bool fits = true;

  // Lines of even length, so that none is left with a word or a letter and a comma.
  Lines lines_within(const Label& label, float width) const {
    return label.wraps ? block.balance_lines(width) : unwrapped;
  }

  float width_within(const Label& label, float room) {
    // The exchange stores the new room and yields the old one, so the text is balanced only when
    // the room differs.
    if (std::exchange(balanced_room, room) != room) balanced_width = width_of(lines_within(label, room));
    return balanced_width;
  }

  static bool has_floor(const Label& label) { return label.smallest_size > 0 && !label.fixed_digits; }

  static float least_scale(const Label& label) {
    // With a font size of 10 and a smallest size of 8 the floor is 0.8, which overrides a smallest
    // scale of 0.6.
    const float floor = has_floor(label) ? label.smallest_size / label.font_size : 0;
    return std::clamp(std::max(label.smallest_scale, floor), 0.1F, 1.0F);
  }

  bool try_lines(const Label& label, Vec2 room, bool wrapped) {
    // Line widths are unscaled, so the room is enlarged instead: 100 units at a scale of 0.5 hold
    // lines of 200.
    lines = wrapped ? block.balance_lines(room.x / scale) : lines_within(label, room.x / scale);
    fits = lines.empty() || within(label, room);
    return fits;
  }

  bool within(const Label& label, Vec2 room) const {
    // The leading above the first line and below the last may stick out.
    const float leading = lines.empty() ? 0 : lines.front().size * (label.line_height - 1);
    // One line of size 10 at a line height of 1.25 takes 12.5, less 2.5 of leading, so it needs
    // 10.
    const Vec2 needed = Vec2(width_of(lines), height_of(lines, label.line_height) - leading) * scale;
    return needed.x <= room.x + kTolerance && needed.y <= room.y + kTolerance;
  }

  // Smaller and smaller, down to the least scale.
  bool shrink(const Label& label, Vec2 room, bool wrapped) {
    const float least = least_scale(label);
    // The maximum makes the last try land exactly on the least scale and ends the loop. For 0.6
    // the scales run 1, 0.95, 0.9025 and so on to about 0.63, then 0.6.
    for (scale = 1;; scale = std::max(scale * kShrinkStep, least)) {
      if (try_lines(label, room, wrapped) || scale <= least) return fits;
    }
  }

  // Tries the label's own way of breaking first, then wrapping if it does not wrap, then cutting.
  // Without a floor it stops after the first, leaving the text at its least scale even if it
  // sticks out.
  void fit(const Label& label, Vec2 room) {
    if (std::exchange(fitted_to, room) == room) return;
    if (shrink(label, room, label.wraps) || !has_floor(label)) return;
    if (!label.wraps && shrink(label, room, true)) return;
    cut_short(label, room);
  }

  // As many lines as there is room for, the last of them as full as it can be and ending in an ellipsis.
  void cut_short(const Label& label, Vec2 room) {
    // The scale is still the least one, left by the last shrinking. At least one line is kept,
    // however low the room.
    lines = block.break_lines(room.x / scale);
    while (lines.size() > 1 && !within(label, room)) lines.pop_back();
    if (!lines.empty()) lines.back() = block.ellipsize(lines.back().first, room.x / scale);
    // Judged anew, so text that fits once cut does not count as overflowing.
    fits = within(label, room);
  }
};

Label::Label() : font_(kDefaultFont) {}

// Defined here because the unique pointer needs the complete Shaped to delete it.
Label::~Label() = default;

void Label::set_text(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  // The text and the font are not among the compared settings, so their setters must drop the
  // shaped text themselves.
  shaped_.reset();
}

void Label::set_font(std::string_view path) {
  if (path == font_) return;
  font_ = path;
  shaped_.reset();
}

// The reference holds until the text, the font or a compared setting changes and the label is
// shaped again.
Label::Shaped& Label::shaped() const {
  const Shaped::Settings settings = Shaped::settings_of(*this);
  if (!shaped_ || shaped_->settings != settings) {
    shaped_.reset(new Shaped{settings, TextBlock(spans_of(*this), load_font(font_), fixed_digits, sprite_aspect)});
  }
  return *shaped_;
}

bool Label::overflows() const {
  shaped().fit(*this, rect().extent() - 2.0F * padding);
  return !shaped_->fits;
}

std::vector<std::string> Label::lines_shown() const {
  shaped().fit(*this, rect().extent() - 2.0F * padding);
  const TextBlock& block = shaped_->block;
  std::u32string text;
  // A sprite stands as one replacement character, so that the glyphs' character indices match
  // positions in the joined text.
  for (const TextSpan& span : block.spans()) text += span.sprite.empty() ? span.text : U"\uFFFC";
  std::vector<std::string> shown;
  for (const TextBlock::Line& line : shaped_->lines) {
    const auto character_at = [&](size_t glyph) {
      // A line's end may lie one past the last glyph, which stands for the end of the text.
      return glyph < block.glyphs().size() ? size_t(block.glyphs()[glyph].character) : text.size();
    };
    std::u32string letters = text.substr(character_at(line.first), character_at(line.end) - character_at(line.first));
    while (!letters.empty() && letters.back() <= U' ') letters.pop_back();
    if (line.ellipsis) letters += U'\u2026';
    shown.push_back(encode_utf8(letters));
  }
  return shown;
}

float Label::scale_shown() const {
  shaped().fit(*this, rect().extent() - 2.0F * padding);
  return shaped_->scale;
}

std::string Label::plain_text() const {
  std::string plain;
  // Parsed afresh instead of taken from the shaped text, so no font has to be loaded.
  for (const TextSpan& span : spans_of(*this)) plain += encode_utf8(span.text);
  return plain;
}

float Label::content_width() const {
  if (text_.empty()) return 0;
  const float room = widest - 2 * padding.x;
  Shaped& text = shaped();
  float width = width_of(text.unwrapped);
  if (width > room) width = text.width_within(*this, room);
  // Needs `narrowest` to be no more than `widest`. An empty label returned 0 above, whatever its
  // narrowest width.
  return std::clamp(width + 2 * padding.x, narrowest, widest);
}

float Label::content_height(float width) const { return text_height(width - 2 * padding.x) + 2 * padding.y; }

float Label::text_height(float width) const {
  // An empty label keeps the height of one line, so filling it in does not move its neighbours by
  // a line.
  if (text_.empty()) return font_size * line_height;
  // Most labels are one plain line, which need not be shaped to know its height.
  if (!wraps && text_.find('\n') == std::string::npos && text_.find("<size") == std::string::npos) {
    return font_size * line_height;
  }
  Shaped& text = shaped();
  if (std::exchange(text.measured_width, width) != width) {
    text.measured_height = height_of(wraps ? text.block.break_lines(width) : text.unwrapped, line_height);
  }
  return text.measured_height;
}

void Label::paint(Painter& painter, const Bounds& outer) const {
  if (text_.empty() || color.a <= 0) return;
  const Bounds bounds{outer.min + padding, outer.max - padding};
  Shaped& text = shaped();
  text.fit(*this, bounds.size());

  // Negative when the text is too high; centred text then sticks out equally above and below.
  const float spare = bounds.size().y - height_of(text.lines, line_height) * text.scale;
  float top = bounds.max.y - (top_aligned ? 0 : spare / 2);
  std::vector<SetLine> lines;
  for (const TextBlock::Line& line : text.lines) {
    const float size = line.size * text.scale;
    // The order of Align matters: left, center and right are 0, 1 and 2, and half of that is the
    // share of spare width put before the line.
    const float left = bounds.min.x + (bounds.size().x - line.width * text.scale) * float(align) / 2;
    lines.push_back({line, {left, top - size * (line_height / 2 + TextBlock::kMiddle)}});
    top -= size * line_height;
  }
  paint_text(painter, *this, text.block, lines, text.scale);
}

ENGINE_COMPONENT(Label) { describe_label(type); }

}  // namespace engine
