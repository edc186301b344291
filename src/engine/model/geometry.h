// Curves, polygons and repeatable chance for the model generators.
#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

inline constexpr float kTurn = 2 * kPi;

// Both go through the points, with u = 0 at the first and 1 at the last. There must be at least one.
Vec3 spline(std::span<const Vec3> points, float u);
Vec3 polyline(std::span<const Vec3> points, float u);
Vec3 bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u);

// Positive for corners that go anticlockwise.
float signed_area(std::span<const Vec2> corners);
// Three corner numbers for each triangle, anticlockwise.
std::vector<int> triangulate(std::span<const Vec2> corners);

// The same 0..1 for the same arguments, on every platform.
float scatter(int a, int b = 0, int c = 0);

}  // namespace engine
