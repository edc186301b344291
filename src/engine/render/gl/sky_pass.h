#pragma once

#include "engine/render/gl/view.h"

namespace engine::gl {

// The sky's gradient, as a grid over the part of the picture that the sea leaves free.
class SkyPass {
 public:
  SkyPass();

  void draw(const View& view);

 private:
  Program program_;
  Geometry geometry_;
};

}  // namespace engine::gl
