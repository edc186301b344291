// Pixels in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

using Pixel = glm::u8vec4;  // RGBA with premultiplied alpha

// Rows run from the top. It starts clear.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(glm::ivec2 pixel_size) : size(pixel_size), pixels(size_t(size.x) * size.y, Pixel(0)) {}

  Pixel& at(int x, int y) { return pixels[size_t(y) * size.x + x]; }
  const Pixel& at(int x, int y) const { return pixels[size_t(y) * size.x + x]; }

  glm::ivec2 size{0};
  std::vector<Pixel> pixels;
};

}  // namespace engine
