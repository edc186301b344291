// Spans shaped into glyphs, ready to be broken into lines at any width. Lengths are in the spans' own units.
#pragma once

#include <functional>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {

class TextBlock {
 public:
  // Of the font size: an inline sprite's height, and how far above the baseline the middle of a line lies.
  static constexpr float kSpriteHeight = 1.35F;
  static constexpr float kMiddle = 0.36F;

  enum class Break : uint8_t { never, may, must };

  struct Glyph {
    Face* face = nullptr;  // none for a sprite or a line break
    uint32_t id = 0;
    int span = 0;
    int character = 0;  // counted over the whole text
    float advance = 0;
    Vec2 offset{0};
    Break after = Break::never;
    bool blank = false;
  };

  struct Line {
    size_t first = 0, end = 0;
    float width = 0;        // without the blanks at its end, with the ellipsis
    float size = 0;         // of its largest letter
    bool ellipsis = false;  // it was cut short, and an ellipsis follows its last letter
  };

  // Width over height of an inline sprite.
  using SpriteAspect = std::function<float(std::string_view name)>;

  TextBlock(std::vector<TextSpan> spans, const Font& font, bool fixed_digits, const SpriteAspect& aspect);

  const std::vector<TextSpan>& spans() const { return spans_; }
  const std::vector<Glyph>& glyphs() const { return glyphs_; }

  // Korean breaks at spaces only, and a run of katakana stays whole. A word that is wider than a line is cut.
  std::vector<Line> break_lines(float width) const;
  // As many lines as that, but as even as they can be, so that no word is left alone on the last.
  std::vector<Line> balance_lines(float width) const;
  // A line from that glyph to the end of its paragraph, cut between two characters so that it and an ellipsis fit in
  // the width. At least one letter stays.
  Line ellipsize(size_t first, float width) const;
  // The ellipsis that follows a line, in the size and colour of its last letter.
  Glyph ellipsis_of(const Line& line) const;

 private:
  void shape_span(int index, int first_character, const Font& font, bool fixed_digits);
  void find_breaks(const std::u32string& text);
  Line measure(size_t first, size_t end) const;

  std::vector<TextSpan> spans_;
  std::vector<Glyph> glyphs_;
  Face* ellipsis_face_;
  ShapedGlyph ellipsis_;  // at a size of 1
};

}  // namespace engine
