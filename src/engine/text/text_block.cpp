/*
 * Lays out spans as lines of glyphs. The constructor shapes all spans into one list of glyphs and
 * marks where a line may or must end after each. break_lines, balance_lines and ellipsize then
 * only choose ranges of that list, so one block can be laid out at several widths without being
 * shaped again.
 */
#include "engine/text/text_block.h"

#include <linebreak.h>

#include <algorithm>

namespace engine {
namespace {

// A sprite breaks like a letter, so that it stays with the amount that follows it.
constexpr char32_t kSpriteStandIn = U'x';
constexpr char32_t kEllipsis = U'\u2026';
// Summed advances carry rounding errors, and a line must still fit the very width it was measured
// at.
constexpr float kRoundingSlack = 0.01F;

bool is_blank(char32_t c) { return c <= U' ' || c == U'\u3000'; }
bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_hangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
// Katakana, with its long-vowel mark and the half-width forms: loanwords, which read wrongly when cut ("ゴール|ド").
bool is_katakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FC) || (c >= 0xFF66 && c <= 0xFF9F); }

}  // namespace

TextBlock::TextBlock(std::vector<TextSpan> spans, const Font& font, bool fixed_digits, const SpriteAspect& aspect)
    : spans_(std::move(spans)),
      ellipsis_face_(&font.face_for(kEllipsis)),
      ellipsis_(ellipsis_face_->shape(U"\u2026").at(0)) {
  // The text of all spans, in which a sprite takes up one character, so that a glyph's `character`
  // is an index into it.
  std::u32string text;
  for (int i = 0; i < std::ssize(spans_); ++i) {
    const TextSpan& span = spans_[i];
    const int character = static_cast<int>(text.size());
    if (span.sprite.empty()) {
      shape_span(i, character, font, fixed_digits);
      text += span.text;
    } else {
      glyphs_.push_back(
          {.span = i, .character = character, .advance = span.size * kSpriteHeight * aspect(span.sprite)});
      text += kSpriteStandIn;
    }
  }
  find_breaks(text);
}

void TextBlock::shape_span(int index, int first_character, const Font& font, bool fixed_digits) {
  const TextSpan& span = spans_[index];
  const std::u32string_view text = span.text;
  // Control characters get no face: they become blank glyphs without an advance, and remain in the
  // text for find_breaks to see.
  const auto face_at = [&](size_t i) { return text[i] < U' ' ? nullptr : &font.face_for(text[i]); };

  for (size_t start = 0, end = 1; start < text.size(); start = end++) {
    Face* face = face_at(start);
    const int run_character = first_character + static_cast<int>(start);
    if (!face) {
      glyphs_.push_back({.span = index, .character = run_character, .blank = true});
      continue;
    }
    while (end < text.size() && face_at(end) == face) ++end;
    // Each digit gets the width of "0" and is centred in it: where "0" is 0.6 wide, a "1" of 0.4
    // moves right by 0.1.
    const float digit_advance = fixed_digits ? face->shape(U"0").front().advance : 0;
    for (ShapedGlyph shaped : face->shape(text.substr(start, end - start))) {
      const char32_t character = text[start + shaped.character];
      if (fixed_digits && is_digit(character)) {
        shaped.offset.x += (digit_advance - shaped.advance) / 2;
        shaped.advance = digit_advance;
      }
      glyphs_.push_back({face, shaped.id, index, run_character + shaped.character, shaped.advance * span.size,
                         shaped.offset * span.size, Break::never, is_blank(character)});
    }
  }
}

void TextBlock::find_breaks(const std::u32string& text) {
  if (text.empty()) return;
  const std::vector<utf32_t> points(text.begin(), text.end());
  std::string breaks(text.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(points.data(), points.size(), nullptr, breaks.data());

  for (size_t i = 0; i + 1 < glyphs_.size(); ++i) {
    const int next = glyphs_[i + 1].character;
    // The next glyph belongs to the same character, so no line may end between the two.
    if (next <= glyphs_[i].character) continue;
    // The line-breaking rules allow a break between any two Hangul syllables; here Korean breaks
    // only after a blank.
    const bool in_korean_word = !is_blank(text[next - 1]) && (is_hangul(text[next - 1]) || is_hangul(text[next]));
    const bool in_katakana_word = is_katakana(text[next - 1]) && is_katakana(text[next]);
    if (breaks[next - 1] == LINEBREAK_MUSTBREAK) glyphs_[i].after = Break::must;
    // A blank right after a sprite offers no break, which keeps an icon, its space and its amount
    // on one line.
    const bool after_sprite = i > 0 && glyphs_[i].blank && !spans_[glyphs_[i - 1].span].sprite.empty();
    if (breaks[next - 1] == LINEBREAK_ALLOWBREAK && !in_korean_word && !in_katakana_word && !after_sprite) {
      glyphs_[i].after = Break::may;
    }
  }
}

std::vector<TextBlock::Line> TextBlock::break_lines(float width) const {
  std::vector<Line> lines;
  for (size_t first = 0; first < glyphs_.size(); first = lines.back().end) {
    size_t end = first, last_chance = first;
    for (float pen = 0; end < glyphs_.size();) {
      const Glyph& glyph = glyphs_[end];
      pen += glyph.advance;
      // Blanks may hang over the edge. A line takes at least one glyph, however narrow the width,
      // or the loop would not advance.
      if (pen > width + kRoundingSlack && !glyph.blank && end > first) {
        // Goes back to the last allowed break. Without one, the word is cut before the glyph that
        // did not fit.
        if (last_chance > first) end = last_chance;
        break;
      }
      ++end;
      if (glyph.after == Break::must) break;
      if (glyph.after == Break::may) last_chance = end;
    }
    lines.push_back(measure(first, end));
  }
  return lines;
}

std::vector<TextBlock::Line> TextBlock::balance_lines(float width) const {
  constexpr int kHalvings = 5;
  std::vector<Line> best = break_lines(width);
  const auto cuts_a_word = [this](const Line& line) {
    return line.end < glyphs_.size() && glyphs_[line.end - 1].after == Break::never;
  };
  // Searches for a narrower width that needs no more lines and cuts no word. From 320 it tries
  // 240, then 200 if that worked or 280 if not, with steps of 80, 40, 20, 10 and 5.
  float step = width / 2;
  for (int i = 0; i < kHalvings && best.size() > 1; ++i) {
    step /= 2;
    std::vector<Line> narrower = break_lines(width - step);
    if (narrower.size() > best.size() || std::ranges::any_of(narrower, cuts_a_word)) continue;
    best = std::move(narrower);
    width -= step;
  }
  return best;
}

TextBlock::Line TextBlock::ellipsize(size_t first, float width) const {
  size_t end = first;
  while (end < glyphs_.size() && glyphs_[end++].after != Break::must) continue;
  Line cut = measure(first, end);
  const float dots = ellipsis_of(cut).advance;
  // Glyphs of one character stay together, and so do a letter and the blanks before the next.
  const auto starts_a_character = [this](size_t i) { return glyphs_[i].character != glyphs_[i - 1].character; };
  // One glyph stays even if it and the dots are too wide. The dots are added even when nothing had
  // to go, so the caller decides whether a line needs them.
  while (cut.end > cut.first + 1 && cut.width + dots > width) {
    do --cut.end;
    while (cut.end > cut.first + 1 && (!starts_a_character(cut.end) || glyphs_[cut.end - 1].blank));
    cut = measure(cut.first, cut.end);
  }
  cut.width += dots;
  cut.ellipsis = true;
  return cut;
}

TextBlock::Glyph TextBlock::ellipsis_of(const Line& line) const {
  // The dots take their size from the last glyph kept, or from the first span when the line is
  // empty.
  const int span = line.end > line.first ? glyphs_[line.end - 1].span : 0;
  const float size = spans_.empty() ? 0 : spans_[span].size;
  return {.face = ellipsis_face_,
          .id = ellipsis_.id,
          .span = span,
          .character = line.end > line.first ? glyphs_[line.end - 1].character : 0,
          .advance = ellipsis_.advance * size,
          .offset = ellipsis_.offset * size};
}

TextBlock::Line TextBlock::measure(size_t first, size_t end) const {
  Line line{first, end};
  float pen = 0;
  for (size_t i = first; i < end; ++i) {
    pen += glyphs_[i].advance;
    // Blanks at the end do not count: advances of 10, 5 (blank), 10 and 5 (blank) give a width of
    // 25.
    if (!glyphs_[i].blank) line.width = pen;
    line.size = std::max(line.size, spans_[glyphs_[i].span].size);
  }
  return line;
}

}  // namespace engine
