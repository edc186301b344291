#pragma once

#include <span>
#include <vector>

#include "engine/json/json.h"
#include "engine/model/mesh_builder.h"

namespace reeflark {

// A creature's body: a tube of changing girth around a spine that lies in the xy plane.
// A spot on it is (u, h): u runs from 0 at the head to 1 at the tail, h from -1 at the belly to 1 at the back.
class Hide {
 public:
  using Outline = std::vector<engine::Vec2>;

  Hide(engine::MeshBuilder& builder, const engine::Json& description);

  engine::MeshBuilder& builder;

  // The painter is asked for (row, h); the rows are closer together at the ends.
  void build(const std::function<engine::Paint(int row, float u, float h)>& paint) const;

  engine::Vec3 spine(float u) const;
  engine::Vec3 tailward(float u) const;
  engine::Vec3 backward(float u) const;  // toward the back, that is; square to the spine
  float girth(float u) const;
  float length() const { return length_; }
  // On the side that faces the viewer.
  engine::Vec3 point(engine::Vec2 spot) const;

  // These paint on the flanks. Their shapes are given as the viewer sees them, around the spot, and each lies over
  // the ones painted since begin_layers().
  void patch(engine::Vec2 spot, const Outline& outline, engine::Paint paint);
  void stroke(engine::Vec2 spot, const Outline& line, float width, engine::Paint paint);
  void begin_layers(int lowest = 0) { layer_ = lowest; }
  bool both_flanks = true;

 private:
  engine::Vec3 painted_point(engine::Vec2 spot, engine::Vec2 offset) const;
  void paint_flanks(const std::function<void()>& paint);

  std::vector<engine::Vec3> spine_;
  std::vector<engine::Vec3> girths_;
  engine::Vec2 rounding_;
  float thickness_;
  float length_ = 0;
  int rows_;
  int layer_ = 0;
};

Hide::Outline oval(engine::Vec2 radii, engine::Vec2 centre = {}, int corners = 10);
Hide::Outline star(float radius, float inner_share, int points);

}  // namespace reeflark
