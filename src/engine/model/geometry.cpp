/*
 * Evaluates curves through lists of points, cuts polygons into triangles and hashes integers into
 * repeatable fractions. The two curves through points share locate(), which turns u into a stretch
 * and a fraction of it; spline() then hands that stretch to bezier(). triangulate() relies on
 * signed_area() to learn which way the corners run.
 */
#include "engine/model/geometry.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The stretch of a list of points that u falls in, and how far along it.
std::pair<int, float> locate(std::span<const Vec3> points, float u) {
  const int last = int(points.size()) - 1;
  const float place = clamp01(u) * float(last);
  const int stretch = std::min(int(place), std::max(last - 1, 0));
  return {stretch, place - float(stretch)};
}

}  // namespace

Vec3 polyline(std::span<const Vec3> points, float u) {
  if (points.size() < 2) return points.front();
  const auto [stretch, t] = locate(points, u);
  return glm::mix(points[stretch], points[stretch + 1], t);
}

Vec3 spline(std::span<const Vec3> points, float u) {
  if (points.size() < 3) return polyline(points, u);
  const auto [stretch, t] = locate(points, u);
  const Vec3 from = points[stretch];
  const Vec3 to = points[stretch + 1];
  // An end has no neighbour beyond it, so one is made by mirroring the stretch's other point.
  const Vec3 before = stretch > 0 ? points[stretch - 1] : 2.0F * from - to;
  const Vec3 after = stretch + 2 < int(points.size()) ? points[stretch + 2] : 2.0F * to - from;
  // The tangent at a point is half the step between its neighbours, the same for the stretches on
  // both sides, so the curve has no kink there.
  return bezier(from, from + (to - before) / 6.0F, to - (after - from) / 6.0F, to, t);
}

Vec3 bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
  const float rest = 1 - u;
  return rest * rest * rest * a + 3 * rest * rest * u * b + 3 * rest * u * u * c + u * u * u * d;
}

float signed_area(std::span<const Vec2> corners) {
  float twice = 0;
  for (size_t i = 0; i < corners.size(); ++i) twice += cross(corners[i], corners[(i + 1) % corners.size()]);
  return twice / 2;
}

std::vector<int> triangulate(std::span<const Vec2> corners) {
  std::vector<int> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  // Only the order of the walk is reversed; the numbers still refer to the caller's corners.
  if (signed_area(corners) < 0) std::reverse(left.begin(), left.end());

  const auto around = [&](size_t i) {
    // Adding the size before taking 1 keeps the unsigned index from wrapping below zero.
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  const auto is_ear = [&](size_t i) {
    const std::array<int, 3> ear = around(i);
    const Vec2 a = corners[ear[0]], b = corners[ear[1]], c = corners[ear[2]];
    // An ear turns left and has no other remaining corner in it or on its border. Corners are
    // compared by position, so a repeated point does not block its own ear.
    return cross(b - a, c - b) > 0 && std::none_of(left.begin(), left.end(), [&](int other) {
             const Vec2 p = corners[other];
             return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                    cross(a - c, p - c) >= 0;
           });
  };

  std::vector<int> triangles;
  // Each pass cuts one corner, so n corners give n - 2 triangles, and fewer than three give none.
  while (left.size() >= 3) {
    // An outline that crosses itself may have no ear; cutting the last corner anyway still ends.
    size_t tip = 0;
    while (tip + 1 < left.size() && !is_ear(tip)) ++tip;
    for (const int corner : around(tip)) triangles.push_back(corner);
    left.erase(left.begin() + std::ptrdiff_t(tip));
  }
  return triangles;
}

float scatter(int a, int b, int c) {
  // Unsigned arithmetic wraps by definition, so negative arguments and overflow give the same bits
  // everywhere.
  uint32_t bits = uint32_t(a) * 0x9E3779B1U + uint32_t(b) * 0x85EBCA77U + uint32_t(c) * 0xC2B2AE3DU + 0x27D4EB2FU;
  bits = (bits ^ bits >> 16) * 0x7FEB352DU;
  bits = (bits ^ bits >> 15) * 0x846CA68BU;
  // 24 bits fit a float exactly, so the result can be 0 but stays below 1.
  return float((bits ^ bits >> 16) >> 8) / float(1 << 24);
}

}  // namespace engine
