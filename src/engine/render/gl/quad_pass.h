#pragma once

#include <span>
#include <string>

#include "engine/render/gl/view.h"

namespace engine::gl {

// Sprites, particles and ribbons: blended, in the order given, with as few draws as their pictures allow.
class QuadPass {
 public:
  QuadPass();

  void draw(const View& view, std::span<const DrawQueue::Quad> quads);

 private:
  const Texture& texture_of(std::string_view picture);

  Program program_;
  Geometry geometry_;
  Texture atlas_;
  std::map<std::string, Texture, std::less<>> pictures_;
};

}  // namespace engine::gl
