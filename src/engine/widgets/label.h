// Rich text (see text/markup.h) in a rectangle. Text that is too large shrinks to fit, down to `smallest_scale`, and
// no smaller than `smallest_size` where that is set: text that would have to be smaller then takes another line where
// the rectangle has room for one, and otherwise ends in an ellipsis.
// Setting it costs only a comparison: it is shaped when it is drawn or measured.
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/widget.h"

namespace engine {

class Label : public Graphic {
 public:
  enum class Align { left, center, right };

  Label();
  ~Label() override;

  const std::string& text() const { return text_; }
  void set_text(std::string_view text);
  // The path of a font document (see text/font.h).
  const std::string& font() const { return font_; }
  void set_font(std::string_view path);

  float font_size = 10;
  Align align = Align::left;
  bool top_aligned = false;  // otherwise centred between top and bottom
  bool wraps = false;
  bool rich = true;  // off for what players type
  bool fixed_digits = false;
  float smallest_scale = 0.6F;
  float smallest_size = 0;  // counters, whose digits must all be seen, shrink as before
  float line_height = 1.25F;
  Vec2 padding{0};
  // Bounds on the width that it asks for; beyond the widest it wraps or shrinks.
  float narrowest = 0, widest = 1e6F;
  int visible_characters = -1;  // for a typewriter; negative shows all

  // Widths are shares of the font size.
  Color outline_color;
  float outline_width = 0;
  float shadow_drop = 0;  // of a second outline
  float dilate = 0;
  Color foot_tint;  // multiplies the colour toward the foot of each letter

  // Whether it exceeds its rectangle, as last laid out, even at its smallest.
  bool overflows() const;
  // As last laid out: each line as the player reads it, without tags and with its ellipsis, and their scale.
  std::vector<std::string> lines_shown() const;
  float scale_shown() const;
  // The text as the player reads it, without tags.
  std::string plain_text() const;

  float content_width() const override;
  float content_height(float width) const override;
  void paint(Painter& painter, const Bounds& outer) const override;

 private:
  struct Shaped;

  Shaped& shaped() const;
  float text_height(float width) const;

  std::string text_;
  std::string font_;
  mutable std::unique_ptr<Shaped> shaped_;
};

}  // namespace engine
