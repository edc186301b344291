// Pictures by name: a content path as render/picture.h takes it, or a bare name such as "gold", which lies in Icon/ui.
// Nothing is read until it is needed.
//
// The SVG reader knows no clip, mask, filter, <use> or text; it wants a viewBox, colours in hex and gradients in %.
#pragma once

#include <map>
#include <string>

#include "engine/render/picture.h"

namespace engine {

class Sprites {
 public:
  bool exists(std::string_view name) const;
  // In the drawing's own units; zero, with a warning the first time, when it is missing.
  Vec2 natural_size(std::string_view name);
  // Empty when it is missing.
  Bitmap rasterise(std::string_view name, glm::ivec2 size) const;

 private:
  std::map<std::string, Vec2, std::less<>> sizes_;
};

// The running world's sprites.
Sprites& sprites();

}  // namespace engine
