// What the sea is made of, before any of it moves.
#pragma once

#include <vector>

#include "engine/render/picture.h"

namespace engine {

// Facets that grow with their distance from the ship, in patches that a camera can skip, and rows of a patch that it
// can skip too. A patch is a sector of a few rings, and a row the band between two of them.
struct SeaGrid {
  struct Vertex {
    Vec2 position;  // x and z
    Vec4 facet;     // its middle's x and z, its size, and a number 0..1 of its own
  };
  struct Row {
    Vec3 low, high;  // the box around it, with room for the waves
    size_t first, count;
  };
  struct Patch {
    Vec3 centre;
    float radius;  // with room for the waves
    size_t first, count;
    std::vector<Row> rows;  // in the order of the vertices
  };

  static constexpr float kReach = 560;

  std::vector<Vertex> vertices;
  std::vector<Patch> patches;
};

SeaGrid make_sea_grid();

// Repeats without a seam. Red is the net of light in the water; green and blue are a coarse and a fine noise.
Bitmap paint_sea_texture();

}  // namespace engine
