// Builds a Mesh from a few generators. Every shape is a surface over (u, v), each 0..1: u runs along it (top to bottom
// of an ellipsoid, down the list of a lathe's profile, from a tube's start to its end) and v around it. Colours go to
// whole faces. Shapes face outward by themselves, under mirroring transforms too.
#pragma once

#include <functional>
#include <span>

#include "engine/model/geometry.h"
#include "engine/model/mesh.h"

namespace engine {

struct Paint {
  Color color;
  float light = 0;  // 0 takes the scene's light; about 0.5 keeps skin warm in the shade; 1 shines at night
};

// Gives the paint of the face whose middle is at (u, v).
class Painter {
 public:
  Painter(Color color) : Painter(Paint{color}) {}
  Painter(Paint paint) : paint_([paint](float, float) { return paint; }) {}
  template <std::invocable<float, float> Function>
  Painter(Function function) : paint_(std::move(function)) {}

  Paint operator()(float u, float v) const { return paint_(u, v); }

 private:
  std::function<Paint(float, float)> paint_;
};

class MeshBuilder {
 public:
  using Surface = std::function<Vec3(float u, float v)>;
  using Path = std::function<Vec3(float u)>;

  // These apply to the shapes that follow.
  Mat4 transform{1};
  bool smooth = true;
  float outline = 1;  // a factor on the model's outline width; 0 for eyes and other marks that lie on a surface

  // Seen from outside only: for closed shapes, and those whose opening is hidden.
  void surface(int rows, int columns, const Surface& point, const Painter& paint);
  // Seen from both sides, with its outline around its rim: fins, leaves, flags, open hulls.
  void sheet(int rows, int columns, const Surface& point, const Painter& paint);

  void ellipsoid(Vec3 centre, Vec3 radii, const Painter& paint, int rows = 6);
  void rock(Vec3 centre, Vec3 radii, const Painter& paint, int rows = 4, float roughness = 0.2F, int seed = 0);
  // Always faceted. The bevel cuts its top edges, as a share of its size.
  void box(Vec3 centre, Vec3 half_size, const Painter& paint, float bevel = 0.1F);
  // Turns a profile of (radius, y) points about the y axis.
  void lathe(Vec3 base, std::span<const Vec2> profile, const Painter& paint, int sides = 12);
  // With closed ends.
  void tube(const Path& path, const std::function<float(float)>& radius, const Painter& paint, int rows = 8,
            int sides = 6);
  // A ribbed sheet from a root line (v = 0) to an edge line (v = 1).
  void fin(const Path& root, const Path& edge, const Painter& paint, int ribs = 6);
  // A slab about the xy plane. The corners may go either way round and be concave.
  void polygon(std::span<const Vec2> corners, float thickness, Paint paint);

  Mesh finish();

 private:
  struct Grid;

  Grid sample(int rows, int columns, const Surface& point) const;
  void emit(const Grid& grid, const Painter& paint, float side);

  Mesh mesh_;
};

}  // namespace engine
