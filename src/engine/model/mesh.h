// Coloured triangles, ready to draw. A triangle's front is the side that cross(b - a, c - a) points to.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Mesh {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec3 swell;         // where the outline pushes it, for each unit of outline width
    glm::u8vec4 color;  // the fourth channel is its self-light
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> triangles;
  std::vector<uint32_t> outlined;  // the triangles that carry an outline
  Vec3 low{0}, high{0};            // the box around all of it
};

}  // namespace engine
