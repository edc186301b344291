/*
 * Turns text into glyphs with HarfBuzz, and glyphs into coverage masks with FreeType. load_font
 * builds a font once for each path and points it at faces that several fonts may share. A face
 * opens its file when it is first asked anything, and both libraries then read the same file and
 * index, so the ids that shape gives are the ones rasterise takes.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>

#include "engine/content/content_store.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kSubpixels = 64;

// FreeType counts in 64ths of a pixel, so 1.5 pixels become 96.
FT_Pos to_subpixels(float pixels) { return std::lround(pixels * kSubpixels); }

GlyphMask to_mask(const FT_BitmapGlyphRec& glyph, int shadow) {
  const int width = static_cast<int>(glyph.bitmap.width);
  const int rows = static_cast<int>(glyph.bitmap.rows);
  GlyphMask mask{{width, rows + shadow}, {glyph.left, glyph.top}};
  mask.coverage.resize(size_t(width) * mask.size.y);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < width; ++x) {
      // A covered pixel also covers the `shadow` rows below it: with a shadow of 2, row 3 marks
      // rows 3, 4 and 5. The mask has that many extra rows, so the last one still fits. Where
      // drops overlap the strongest coverage wins.
      for (int drop = 0; drop <= shadow; ++drop) {
        uint8_t& covered = mask.coverage[size_t(y + drop) * width + x];
        covered = std::max(covered, glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
      }
    }
  }
  return mask;
}

// Fonts hold plain pointers into `faces`, and callers hold references into `fonts`. A std::map
// leaves its entries where they are when others are added, but erasing one would leave these
// dangling.
struct Fonts {
  std::map<std::string, Face> faces;
  std::map<std::string, Font, std::less<>> fonts;
};

}  // namespace

struct Face::Opened {
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  FT_Stroker stroker = nullptr;
  hb_font_t* shaper = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();

  // The stroker goes before the library whose memory it uses. FT_Done_FreeType closes `outlines`
  // as well.
  ~Opened() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }
};

Face::Face(std::string file, int index, float weight) : file_(std::move(file)), index_(index), weight_(weight) {}

Face::~Face() = default;

Face::Opened& Face::opened() {
  if (opened_) return *opened_;
  auto made = std::make_unique<Opened>();
  if (FT_Init_FreeType(&made->library) || FT_New_Face(made->library, file_.c_str(), index_, &made->outlines) ||
      FT_Stroker_New(made->library, &made->stroker)) {
    throw ContentError(file_, "the font cannot be read; is its package installed?");
  }
  hb_blob_t* blob = hb_blob_create_from_file(file_.c_str());
  hb_face_t* face = hb_face_create(blob, index_);
  made->shaper = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  // Kept only once everything has opened, so after a failure the next call tries again.
  opened_ = std::move(made);
  return *opened_;
}

bool Face::has(char32_t character) { return FT_Get_Char_Index(opened().outlines, character) != 0; }

std::vector<ShapedGlyph> Face::shape(std::u32string_view text) {
  // A typewriter shows one letter at a time, so none may merge.
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0U};
  Opened& face = opened();
  const std::vector<uint32_t> points(text.begin(), text.end());
  hb_buffer_clear_contents(face.buffer);
  hb_buffer_add_utf32(face.buffer, points.data(), static_cast<int>(points.size()), 0, -1);
  // Guessing fills in only what is unset. With direction and language given first, it takes the
  // script from the text, and the process's locale has no say.
  hb_buffer_set_direction(face.buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(face.buffer, hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(face.buffer);
  hb_shape(face.shaper, face.buffer, &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(face.buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(face.buffer, nullptr);
  // A HarfBuzz font is scaled to its units per em by default, so an advance of 500 in an em of
  // 1000 becomes 0.5 of the size.
  const float em = face.outlines->units_per_EM;
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), float(places[i].x_advance) / em,
                      Vec2(places[i].x_offset, places[i].y_offset) / em});
  }
  return glyphs;
}

GlyphMask Face::rasterise(uint32_t glyph, const GlyphCut& cut) {
  Opened& face = opened();
  // At 72 dots per inch a point is a pixel, and a width of 0 means the same as the height.
  FT_Set_Char_Size(face.outlines, 0, to_subpixels(cut.size), 72, 72);
  if (FT_Load_Glyph(face.outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};

  // Thickening grows a letter up and to the right only.
  const FT_Pos thicken = to_subpixels(weight_ * cut.size + cut.dilate);
  FT_Outline_Embolden(&face.outlines->glyph->outline, thicken);
  // Moving back by half the growth keeps the letter centred: a weight of 0.04 at size 50 adds 128
  // subpixels, so it moves 64 left and 64 down, besides the shift.
  FT_Outline_Translate(&face.outlines->glyph->outline, to_subpixels(cut.shift) - thicken / 2, -thicken / 2);

  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face.outlines->glyph, &shape)) return {};
  if (cut.outline > 0) {
    FT_Stroker_Set(face.stroker, to_subpixels(cut.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, face.stroker, /*inside=*/0, /*destroy=*/1);
  }
  GlyphMask mask;
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1)) {
    mask = to_mask(*reinterpret_cast<FT_BitmapGlyph>(shape), cut.shadow);
  }
  // Each conversion that succeeds frees the glyph it replaces, so this frees whichever one is
  // left.
  FT_Done_Glyph(shape);
  return mask;
}

bool Font::has(char32_t character) const { return face_for(character).has(character); }

Face& Font::face_for(char32_t character) const {
  const auto found = std::ranges::find_if(faces, [character](Face* face) { return face->has(character); });
  return found == faces.end() ? *faces.front() : **found;
}

const Font& load_font(std::string_view path) {
  Fonts& loaded = service<Fonts>();
  if (const auto found = loaded.fonts.find(path); found != loaded.fonts.end()) return found->second;

  Font font;
  const std::shared_ptr<const Json> document = content().document(path);
  for (const Json& face : (*document)["faces"].elements()) {
    // Keyed by the whole entry, so two fonts that list the same file, index and weight share one
    // opened face.
    const auto entry = loaded.faces.try_emplace(face.compact_text(), face["file"].as_string(), face["index"].as_int(),
                                                face["weight"].as_float());
    font.faces.push_back(&entry.first->second);
  }
  if (font.faces.empty()) throw ContentError(path, "a font needs at least one face");
  return loaded.fonts[std::string(path)] = std::move(font);
}

}  // namespace engine
