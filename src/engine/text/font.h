// Type faces. A font is a content document that lists them in order of preference, each opened at its first use:
//
//   {"faces": [{"file": "/usr/share/fonts/x.ttc", "index": 1, "weight": 0.04}, ...]}
//
// "weight" thickens the letters by that share of their size. Lengths are shares of the size unless they say pixels.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct ShapedGlyph {
  uint32_t id;
  int character;  // the first that it stands for
  float advance;
  Vec2 offset;
};

// All in pixels.
struct GlyphCut {
  float size;
  float shift;  // to the right, less than one
  float dilate;
  float outline;  // when above 0, the shape grown by this much
  int shadow;     // and again this much lower
};

struct GlyphMask {
  glm::ivec2 size{0};
  glm::ivec2 top_left{0};         // from the pen, y up
  std::vector<uint8_t> coverage;  // rows from the top
};

class Face {
 public:
  Face(std::string file, int index, float weight);
  ~Face();

  // The first call throws ContentError when the file cannot be read.
  bool has(char32_t character);
  std::vector<ShapedGlyph> shape(std::u32string_view text);
  GlyphMask rasterise(uint32_t glyph, const GlyphCut& cut);

 private:
  struct Opened;

  Opened& opened();

  std::string file_;
  int index_;
  float weight_;
  std::unique_ptr<Opened> opened_;
};

struct Font {
  std::vector<Face*> faces;

  bool has(char32_t character) const;
  // The first face when none has it.
  Face& face_for(char32_t character) const;
};

// It lasts as long as the world. Throws ContentError.
const Font& load_font(std::string_view path);

}  // namespace engine
