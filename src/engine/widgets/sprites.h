// Pictures by name. "Icon/npc/cook" is that SVG file of the content, and a bare name such as "gold" lies in Icon/ui.
// Game code may supply all the sprites below a prefix instead. Nothing is read or rasterised until it is drawn.
//
// The SVG reader knows no clip, mask, filter, <use> or text; it wants a viewBox, colours in hex and gradients in %.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/widgets/bitmap.h"

namespace engine {

class Sprites {
 public:
  // Both get the name without the prefix. A file of the same name wins over either.
  using SvgSource = std::function<std::optional<std::string>(std::string_view name)>;
  // Square pictures. It is called while a frame is being drawn, and may give an empty bitmap.
  using BitmapSource = std::function<Bitmap(std::string_view name, int side)>;

  void add_svg_source(std::string prefix, SvgSource source);
  void add_bitmap_source(std::string prefix, BitmapSource source);

  // Any name below a bitmap source's prefix counts as existing.
  bool exists(std::string_view name);
  // In the drawing's own units; zero when it is missing.
  Vec2 natural_size(std::string_view name);
  Bitmap rasterise(std::string_view name, glm::ivec2 size);

 private:
  struct Drawing {
    std::string svg;
    std::function<Bitmap(int side)> render;
    Vec2 size{0};
  };

  const Drawing& find(std::string_view name);
  Drawing load(std::string_view name) const;

  std::map<std::string, SvgSource> svg_sources_;
  std::map<std::string, BitmapSource> bitmap_sources_;
  std::map<std::string, Drawing, std::less<>> drawings_;
};

// The running world's sprites.
Sprites& sprites();

}  // namespace engine
