// Draws the stage's cameras and overlays, lowest order first, at Device::screen_size over Device::resolution_divisor.
// A world service that is first asked for once a Display exists. Edges are smoothed on a GPU, and in a bitmap.
#pragma once

#include <memory>

#include "engine/widgets/bitmap.h"

namespace engine {

class Renderer {
 public:
  Renderer();
  ~Renderer();

  // The screen fills the window, but for a black bar at each side.
  void draw_to_window(glm::ivec2 window_size, int side_bar);
  Bitmap draw_to_bitmap();

 private:
  class Passes;

  std::unique_ptr<Passes> passes_;
};

}  // namespace engine
