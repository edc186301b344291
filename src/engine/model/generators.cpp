/*
 * Describes ellipsoids, rocks, boxes, turned profiles, tubes and fins as functions of (u, v),
 * which surface() and sheet() sample into faces. Where a shape is made of a list or of numbered
 * rows, its function rounds u times the row count back to an index, so the count handed on must
 * match the list. Faceted shapes switch `smooth` off for their own call and then put the caller's
 * value back.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/model/mesh_builder.h"

namespace engine {
namespace {

Vec3 on_sphere(float u, float v) {
  return {std::sin(u * kPi) * std::cos(v * kTurn), std::cos(u * kPi), std::sin(u * kPi) * std::sin(v * kTurn)};
}

struct Ring {
  Vec3 centre, across, up;
};

// Each ring is turned as little as possible from the one before, so that the tube does not twist.
std::vector<Ring> rings_along(const MeshBuilder::Path& path, const std::function<float(float)>& radius, int rows) {
  constexpr float kNearby = 0.01F;
  constexpr float kCapBulge = 0.45F;
  std::vector<Ring> rings;
  // Slightly off z, so that a path heading straight along z still leaves a sideways part below;
  // exactly z would leave a zero vector to normalize.
  Vec3 across = glm::normalize(Vec3(0.013F, 0.021F, 1));
  for (int row = 0; row <= rows; ++row) {
    const float u = float(row) / float(rows);
    const Vec3 step = path(std::min(u + kNearby, 1.0F)) - path(std::max(u - kNearby, 0.0F));
    // Where the path stands still there is no direction to take, so up stands in.
    const Vec3 heading = glm::length(step) > 0 ? glm::normalize(step) : Vec3(0, 1, 0);
    across = glm::normalize(across - heading * glm::dot(across, heading));
    const float size = radius(u);
    // Both ends get an extra ring of no size, pushed out by 0.45 of the radius, which closes the
    // tube. That makes rows + 3 rings in all.
    if (row == 0) rings.push_back({path(u) - heading * size * kCapBulge, Vec3(0), Vec3(0)});
    rings.push_back({path(u), across * size, glm::cross(heading, across) * size});
    if (row == rows) rings.push_back({path(u) + heading * size * kCapBulge, Vec3(0), Vec3(0)});
  }
  return rings;
}

}  // namespace

void MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, const Painter& paint, int rows) {
  surface(
      rows, rows * 2, [&](float u, float v) { return centre + radii * on_sphere(u, v); }, paint);
}

void MeshBuilder::rock(Vec3 centre, Vec3 radii, const Painter& paint, int rows, float roughness, int seed) {
  rows = std::max(rows, 2);
  const int columns = rows * 2;
  const auto point = [&](float u, float v) {
    const int row = round_to_int(u * float(rows));
    // A pole takes column 0 throughout and v = 1 wraps to it, so points that share a place get the
    // same scatter and the rock does not crack open.
    const int column = row == 0 || row == rows ? 0 : round_to_int(v * float(columns)) % columns;
    const float around = (float(column) + float(row) / 2) / float(columns) + scatter(seed);
    // Roughness 0.2 gives factors from 0.9 to 1.1. The + 1 keeps the top's draw apart from
    // scatter(seed), which equals scatter(seed, 0, 0).
    return centre + radii * on_sphere(u, around) * (1 + roughness * (scatter(seed, row, column + 1) - 0.5F));
  };
  const bool was_smooth = std::exchange(smooth, false);
  surface(rows, columns, point, paint);
  smooth = was_smooth;
}

void MeshBuilder::box(Vec3 centre, Vec3 half_size, const Painter& paint, float bevel) {
  constexpr float kCorner = 1.41421356F;
  // Four sides put corners 1.414 out along the axes, and the 45 degree turn below brings them to x
  // and z of 1 or -1. With bevel 0.1 the top face ends at 0.9 and the walls start at y = 0.9.
  const std::array<Vec2, 5> profile{{{0, 1}, {kCorner * (1 - bevel), 1}, {kCorner, 1 - bevel}, {kCorner, -1}, {0, -1}}};
  const bool was_smooth = std::exchange(smooth, false);
  const Mat4 outer = transform;
  transform = outer * compose(centre, Vec3(0), half_size) * rotation_matrix({0, 45, 0});
  lathe(Vec3(0), profile, paint, 4);
  transform = outer;
  smooth = was_smooth;
}

void MeshBuilder::lathe(Vec3 base, std::span<const Vec2> profile, const Painter& paint, int sides) {
  const int rows = int(profile.size()) - 1;
  if (rows < 1) return;
  const auto point = [&](float u, float v) {
    const Vec2 ring = profile[round_to_int(u * float(rows))];
    return base + Vec3(ring.x * std::cos(v * kTurn), ring.y, ring.x * std::sin(v * kTurn));
  };
  surface(rows, sides, point, paint);
}

void MeshBuilder::tube(const Path& path, const std::function<float(float)>& radius, const Painter& paint, int rows,
                       int sides) {
  rows = std::max(rows, 1);
  const std::vector<Ring> rings = rings_along(path, radius, rows);
  const auto with_caps = float(rows + 2);
  const auto point = [&](float u, float v) {
    const Ring& ring = rings[round_to_int(u * with_caps)];
    return ring.centre + ring.across * std::cos(v * kTurn) + ring.up * std::sin(v * kTurn);
  };
  const auto face = [&](float u, float v) {
    // Undoes the extra row at each end, so that a cap takes the paint of the body row beside it:
    // with 8 rows, the first cap asks for u = 0.5 / 8.
    return paint(std::clamp(u * with_caps - 1, 0.5F, float(rows) - 0.5F) / float(rows), v);
  };
  surface(rows + 2, sides, point, face);
}

void MeshBuilder::fin(const Path& root, const Path& edge, const Painter& paint, int ribs) {
  constexpr float kPleat = 0.05F;  // of the fin's reach
  const Vec3 reach = edge(0.5F) - root(0.5F);
  const Vec3 facing = glm::cross(reach, edge(1) - edge(0) + root(1) - root(0));
  const Vec3 pleat = glm::length(facing) > 0 ? glm::normalize(facing) * glm::length(reach) * kPleat : Vec3(0);
  const auto point = [&](float u, float v) {
    // Ribs lean to either side in turn, by half the pleat at the edge and not at all at the root,
    // where v is 0.
    return glm::mix(root(u), edge(u), v) + pleat * v * (float(round_to_int(u * float(ribs)) % 2) - 0.5F);
  };
  const bool was_smooth = std::exchange(smooth, false);
  sheet(ribs, 2, point, paint);
  smooth = was_smooth;
}

}  // namespace engine
