// A picture that may change while it is shown. It starts clear.
//
// Its pixels live with the renderer alone: a change waits here only until the renderer takes it, so that a large
// picture is not held twice.
#pragma once

#include <utility>
#include <vector>

#include "engine/widgets/bitmap.h"

namespace engine {

Pixel to_pixel(Color color);

class Texture {
 public:
  // Pixels at a corner, counted from the top left.
  struct Write {
    glm::ivec2 corner{0};
    Bitmap pixels;
  };

  explicit Texture(glm::ivec2 size) : size_(size) {}

  glm::ivec2 size() const { return size_; }
  // From the bottom left; a pixel outside is ignored.
  void set_pixel(int x, int y, Color color);
  // The source must fit.
  void paste(Bitmap source, glm::ivec2 top_left);

  // For the renderer: the changes since the last call, oldest first.
  std::vector<Write> take_writes() { return std::exchange(writes_, {}); }

 private:
  void write(glm::ivec2 corner, Bitmap pixels);

  glm::ivec2 size_;
  std::vector<Write> writes_;
};

}  // namespace engine
