// Draws every live canvas over what the bound framebuffer holds. It needs a current GL context for as long as it lives.
// It sets all the state that it relies on, and leaves blending on and the depth, cull and scissor tests off.
#pragma once

#include <memory>

#include "engine/base/math.h"

namespace engine {

class CanvasPass {
 public:
  CanvasPass();
  ~CanvasPass();

  // Lays out and rasterises for a target of this size. Sprites rendered from models are made here, so call it before
  // the frame's own target is bound.
  void prepare(glm::ivec2 target_size);
  void draw();

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace engine
