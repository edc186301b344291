// A bitmap that may change while it is shown. It starts clear.
#pragma once

#include "engine/widgets/bitmap.h"

namespace engine {

Pixel to_pixel(Color color);

class Texture {
 public:
  explicit Texture(glm::ivec2 size) : bitmap_(size) {}

  const Bitmap& bitmap() const { return bitmap_; }
  // From the bottom left; a pixel outside is ignored.
  void set_pixel(int x, int y, Color color);
  // The source must fit.
  void paste(const Bitmap& source, glm::ivec2 top_left);

  // For the renderer: the first row changed since the last call, and the one after the last.
  glm::ivec2 take_changed_rows();

 private:
  void mark_changed(int first_row, int count);

  Bitmap bitmap_;
  glm::ivec2 changed_rows_{0};
};

}  // namespace engine
