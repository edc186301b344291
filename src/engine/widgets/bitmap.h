// Pixels in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

using Pixel = glm::u8vec4;  // RGBA with premultiplied alpha

Pixel to_pixel(Color color);

// Rows run from the top.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(glm::ivec2 pixel_size) : size(pixel_size), pixels(size_t(size.x) * size.y, Pixel(0)) {}

  Pixel& at(int x, int y) { return pixels[size_t(y) * size.x + x]; }
  const Pixel& at(int x, int y) const { return pixels[size_t(y) * size.x + x]; }

  glm::ivec2 size{0};
  std::vector<Pixel> pixels;
};

// A bitmap that may change while it is shown. It starts clear.
class Texture {
 public:
  explicit Texture(glm::ivec2 size) : bitmap_(size), changed_rows_(0, size.y) {}

  const Bitmap& bitmap() const { return bitmap_; }
  // From the bottom left; a pixel outside is ignored.
  void set_pixel(int x, int y, Color color);
  void paste(const Bitmap& source, glm::ivec2 top_left);

  // For the renderer: the first row changed since the last call, and the one after the last.
  glm::ivec2 take_changed_rows();

 private:
  void mark_changed(int first_row, int count);

  Bitmap bitmap_;
  glm::ivec2 changed_rows_;
};

}  // namespace engine
