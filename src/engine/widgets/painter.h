// Turns widgets into textured triangles for the renderer. A widget paints in its own local units.
#pragma once

#include <span>

#include "engine/widgets/atlas.h"
#include "engine/widgets/walk.h"

namespace engine {

class Canvas;

struct DrawList {
  struct Vertex {
    Vec2 position;  // target pixels from the bottom left
    Vec2 uv;
    Pixel color;
  };

  struct Batch {
    std::shared_ptr<Texture> texture;
    Bounds clip;
    size_t first = 0, count = 0;  // of the indices
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
};

class Painter {
 public:
  explicit Painter(DrawList& list);

  // Adds a canvas to the list, for a target of this size over which the screen is stretched.
  void paint(Canvas& canvas, glm::ivec2 target_size);

  Atlas& atlas() const { return atlas_; }
  // Pixels to a unit at which to rasterise. It keeps still while a widget bounces or swells.
  float density() const { return density_; }
  // The nearest point that lies between pixels, where the widget is square to them; else the same point.
  Vec2 snap(Vec2 point) const;

  const Patch& sprite(std::string_view name, glm::ivec2 pixel_size, bool silhouette);

  void solid(const Bounds& bounds, Color color);
  void quad(const Bounds& bounds, const Patch& patch, Color color) { quad(bounds, patch, color, color); }
  void quad(const Bounds& bounds, const Patch& patch, Color top, Color bottom);
  // The outer `edge_pixels` of the patch cover `edge` units, and its middle is stretched.
  void sliced(const Bounds& bounds, const Patch& patch, Vec2 edge_pixels, Vec2 edge, Color color);
  // The part of a quad inside a polygon, given in shares of it and fanning out from its first point.
  void part(const Bounds& bounds, const Patch& patch, std::span<const Vec2> polygon, Color color);

 private:
  void adopt(const Placement& placement);
  uint32_t begin(const Patch& patch);
  void add_vertex(Vec2 point, const Patch& patch, Vec2 patch_pixel, Pixel color);
  void add_quad(const Bounds& bounds, const Patch& patch, const Bounds& patch_pixels, Color top, Color bottom);
  void close_fan(uint32_t first_vertex);
  Pixel faded(Color color) const;

  DrawList& list_;
  Atlas& atlas_;
  Placement at_;
  float canvas_density_ = 1;
  float density_ = 1;
  bool square_ = false;
};

}  // namespace engine
