/*
 * Defines the basic shapes that a description can name, each registered by ENGINE_SHAPE during
 * static initialization. A generator reads its main value, takes options from the part's other
 * members with fallbacks, and passes the result to the builder. Lists go through at_least(), which
 * rejects short ones, so the code after it can index without checking. Shapes are built around the
 * origin, because the builder's transform already places the part.
 */
#include <fmt/core.h>

#include "engine/content/read.h"
#include "engine/model/description.h"

namespace engine {
namespace {

using Points = std::vector<Vec3>;

// Keeps a count within 1 to 128, the fallback included, so a description cannot ask for an empty
// or enormous grid.
int count(const ShapeRequest& shape, std::string_view member, int fallback) {
  constexpr int kMost = 128;
  return std::clamp(read_or(shape.part[member], fallback), 1, kMost);
}

int band_count(const ShapeRequest& shape) { return shape.part["bands"].size() * count(shape, "band_repeat", 1); }

// A part's own seed wins over the one that differs between copies, so repeated copies then come
// out alike.
int seed_of(const ShapeRequest& shape) { return shape.part.has("seed") ? shape.part["seed"].as_int() : shape.seed; }

template <class T>
std::vector<T> at_least(size_t least, const Json& json) {
  auto values = read_as<std::vector<T>>(json);
  if (values.size() < least) throw_expected(fmt::format("a list of at least {}", least), json);
  return values;
}

// Adds the last point in front and the first two behind, so the spline bends through the join as
// it does elsewhere. Four points become seven, and v from 0 to 1 runs over places 1 to 5, both of
// which are ring[0]. The ring needs at least two points.
Vec3 around_loop(const Points& ring, float v) {
  Points wrapped{ring.back()};
  wrapped.insert(wrapped.end(), ring.begin(), ring.end());
  wrapped.insert(wrapped.end(), {ring[0], ring[1]});
  return spline(wrapped, (1 + v * float(ring.size())) / float(ring.size() + 2));
}

}  // namespace

ENGINE_SHAPE(ellipsoid) {
  shape.builder.ellipsoid(Vec3(0), read_as<Vec3>(shape.value), shape.paint, count(shape, "detail", 6));
}

ENGINE_SHAPE(rock) {
  shape.builder.rock(Vec3(0), read_as<Vec3>(shape.value), shape.paint, count(shape, "detail", 4),
                     read_or(shape.part["rough"], 0.2F), seed_of(shape));
}

// The value is half the size: [1, 1, 1] makes a box two units across.
ENGINE_SHAPE(box) {
  shape.builder.box(Vec3(0), read_as<Vec3>(shape.value), shape.paint, read_or(shape.part["bevel"], 0.1F));
}

ENGINE_SHAPE(lathe) {
  const auto profile = at_least<Vec2>(2, shape.value);
  const int rows = int(profile.size()) - 1;
  const int sides = count(shape, "sides", 12);
  const float rough = read_or(shape.part["rough"], 0.0F);
  const int seed = seed_of(shape);
  const auto point = [&](float u, float v) {
    const int row = round_to_int(u * float(rows));
    // Wrapping the last side to 0 gives both ends of the seam the same scatter, so they meet.
    const int side = round_to_int(v * float(sides)) % sides;
    const Vec2 ring = profile[row];
    // Mostly by side, so that a cliff's ridges run from top to bottom.
    const float radius = ring.x * (1 + rough * (scatter(seed, side) + scatter(seed, side, row + 1) / 2 - 0.75F));
    // Points on the axis keep their height, or the sides would not meet at the tip. The scatter
    // multiplies the height, so a rim at y = 0 stays level.
    const float height = ring.y * (1 + (ring.x > 0 ? rough * (scatter(seed, side, -1) - 0.5F) / 2 : 0));
    return Vec3(radius * std::cos(v * kTurn), height, radius * std::sin(v * kTurn));
  };
  if (read_or(shape.part["two_sided"], false)) return shape.builder.sheet(rows, sides, point, shape.paint);
  shape.builder.surface(rows, sides, point, shape.paint);
}

// With "bezier", the first four points are the controls of a single curve; otherwise the tube
// passes through all its points.
ENGINE_SHAPE(tube) {
  const bool by_controls = read_or(shape.part["bezier"], false);
  const Points points = at_least<Vec3>(by_controls ? 4 : 2, shape.value);
  const bool straight = points.size() == 2 || read_or(shape.part["straight"], false);
  const auto path = [&](float u) {
    if (by_controls) return bezier(points[0], points[1], points[2], points[3], u);
    return straight ? polyline(points, u) : spline(points, u);
  };

  const Json& given = shape.part["radius"];
  Points radii;
  // Each radius fills a whole Vec3 so that polyline() can blend them, spread evenly from start to
  // end. A single number holds for the whole length.
  for (const float radius : given.is_array() ? at_least<float>(1, given) : std::vector{read_or(given, 0.05F)})
    radii.emplace_back(radius);

  const int stretches = int(points.size()) - 1;
  // Curves get three rows for each stretch, so four points give 9. More radii or bands raise that,
  // because rows are where the radius is sampled and colours fill whole faces. A given "detail"
  // overrides it.
  const int rows = std::max({straight ? stretches : stretches * 3, int(radii.size()) - 1, band_count(shape)});
  shape.builder.tube(
      path, [&](float u) { return polyline(radii, u).x; }, shape.paint, count(shape, "detail", rows),
      count(shape, "sides", 6));
}

ENGINE_SHAPE(torus) {
  const auto radii = read_as<Vec2>(shape.value);
  const float arc = glm::radians(read_or(shape.part["arc"], 360.0F));
  const auto point = [&](float u, float v) {
    // For [1, 0.25] the distance from the centre runs from 0.75 to 1.25. The ring lies in the xy
    // plane; a full arc brings its ends together, and a shorter one leaves them open.
    const float reach = radii.x + radii.y * std::cos(v * kTurn);
    return Vec3(reach * std::cos(u * arc), reach * std::sin(u * arc), radii.y * std::sin(v * kTurn));
  };
  shape.builder.surface(count(shape, "detail", 16), count(shape, "sides", 6), point, shape.paint);
}

ENGINE_SHAPE(loft) {
  const auto rows = at_least<Points>(2, shape.value);
  const size_t width = rows.front().size();
  if (width < 2 || std::any_of(rows.begin(), rows.end(), [&](const Points& row) { return row.size() != width; }))
    throw_expected("rows of equal length, with two or more points each", shape.value);

  const bool closed = read_or(shape.part["closed"], false);
  const auto point = [&](float u, float v) {
    Points along;
    // Takes one point from each row at v, then runs a spline through those points along u.
    for (const Points& row : rows) along.push_back(closed ? around_loop(row, v) : spline(row, v));
    return spline(along, u);
  };
  const int steps = count(shape, "detail", int(rows.size()) - 1);
  // By default the samples fall on the given points. A closed row has one more side, from its last
  // point back to its first.
  const int sides = count(shape, "sides", int(width) - (closed ? 0 : 1));
  if (closed) return shape.builder.surface(steps, sides, point, shape.paint);
  shape.builder.sheet(steps, sides, point, shape.paint);
}

ENGINE_SHAPE(fin) {
  // The root may be a single point, from which the fin spreads like a fan.
  const Points root = at_least<Vec3>(1, shape.value[0]);
  const Points edge = at_least<Vec3>(2, shape.value[1]);
  shape.builder.fin([&](float u) { return spline(root, u); }, [&](float u) { return spline(edge, u); }, shape.paint,
                    count(shape, "detail", 6));
}

ENGINE_SHAPE(polygon) {
  shape.builder.polygon(at_least<Vec2>(3, shape.value), read_or(shape.part["thickness"], 0.04F),
                        shape.paint(0.5F, 0.5F));
}

}  // namespace engine
