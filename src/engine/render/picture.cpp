/*
 * Turns a content path into pixels, and pixels into a PNG. load_picture tries a drawing, then a
 * portrait document, then the template that template_for names; has_picture looks for the same
 * three. Colours in a Bitmap are held multiplied by their alpha, so draw_svg multiplies on the way
 * in and save_png divides on the way out.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/render/portrait.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap draw_svg(const std::string& text, glm::ivec2 size) {
  SDL_RWops* stream = SDL_RWFromConstMem(text.data(), int(text.size()));
  const Surface drawn(stream ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : nullptr, SDL_FreeSurface);
  // The loader leaves the stream open, so it is closed here even when the drawing failed.
  if (stream) SDL_RWclose(stream);
  if (!drawn) throw ContentError(SDL_GetError());

  Bitmap bitmap(size);
  // The loader keeps the drawing's proportions: a square one asked for at 200 by 100 comes back
  // 100 by 100 and starts at x = 50.
  const glm::ivec2 used = glm::min(size, glm::ivec2(drawn->w, drawn->h));
  const glm::ivec2 corner = (size - used) / 2;
  for (int y = 0; y < used.y; ++y) {
    const auto* row = static_cast<const glm::u8vec4*>(drawn->pixels) + ptrdiff_t(y) * drawn->pitch / 4;
    for (int x = 0; x < used.x; ++x)
      bitmap.at(corner.x + x, corner.y + y) = {glm::ivec3(row[x]) * int(row[x].a) / 255, row[x].a};
  }
  return bitmap;
}

// "Icon/fish/cod" gives "Prefab/fish/cod".
std::string template_for(std::string_view path) {
  // A path without a slash gives plain "Prefab".
  return "Prefab" + std::string(path.substr(std::min(path.find('/'), path.size())));
}

}  // namespace

bool has_picture(std::string_view path) {
  return content().locate(std::string(path) + ".svg") || content().has_document(path) ||
         content().has_document(template_for(path));
}

std::optional<Bitmap> load_picture(std::string_view path, glm::ivec2 size) {
  size = glm::max(size, 1);
  try {
    if (const std::optional<std::string> text = content().read(std::string(path) + ".svg"))
      return draw_svg(*text, size);
    if (content().has_document(path)) return paint_portrait(*content().document(path), size);
    return paint_portrait(Json::object().set("template", template_for(path)), size);
  } catch (const ContentError& error) {
    log_warning(fmt::format("The picture {} cannot be shown: {}", path, error.what()));
    return std::nullopt;
  }
}

bool save_png(const Bitmap& bitmap, const std::filesystem::path& file) {
  std::vector<glm::u8vec4> straight = bitmap.pixels;
  for (glm::u8vec4& pixel : straight) {
    // Alpha 0 has no colour to restore and 255 needs no change. At alpha 128 a channel of 200 was
    // stored as 100 and comes back as 199.
    if (pixel.a > 0 && pixel.a < 255) pixel = {glm::min(glm::ivec3(pixel) * 255 / int(pixel.a), 255), pixel.a};
  }
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), bitmap.size.x, bitmap.size.y, 32,
                                                           bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
