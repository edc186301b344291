/*
 * Samples a shape's function into a grid of transformed points, works out normals there, and
 * appends the faces to one growing mesh until finish() hands it over. surface() draws the grid
 * once, on the side that outward() picks, while sheet() draws it twice, once for each side.
 * polygon() writes its two flat faces directly and uses surface() only for the walls. The
 * transform, `smooth` and `outline` are read as each shape is added, so they must be set before
 * the call.
 */
#include "engine/model/mesh_builder.h"

#include <numeric>
#include <utility>

namespace engine {
namespace {

constexpr float kSamePoint = 1e-4F;
// Compared, squared, with the squared length of a cross product, which is twice a triangle's area.
constexpr float kNoArea = 1e-9F;

Vec3 unit(Vec3 vector) {
  const float length = glm::length(vector);
  // Zero stands for no direction, where a plain division would give NaN.
  return length > 1e-12F ? vector / length : Vec3(0);
}

glm::u8vec4 packed(const Paint& paint) {
  // The added 0.5 makes the cut to whole numbers round to the nearest: 0.5 becomes 128.
  return glm::clamp(Vec4(paint.color.rgb(), paint.light), 0.0F, 1.0F) * 255.0F + 0.5F;
}

}  // namespace

// Holds (rows + 1) * (columns + 1) points, row by row, so a closed shape stores its seam twice, at
// column 0 and at the last. With 4 columns, row 1 starts at index 5.
struct MeshBuilder::Grid {
  int rows, columns;
  std::vector<Vec3> points;
  std::vector<Vec3> normals;
  std::vector<Vec3> rim;  // for a sheet: the way out across its edge

  int at(int row, int column) const { return row * (columns + 1) + column; }
  std::array<int, 4> corners(int row, int column) const {
    return {at(row, column), at(row + 1, column), at(row + 1, column + 1), at(row, column + 1)};
  }
  Vec3 area(int row, int column) const {
    const auto [a, b, c, d] = corners(row, column);
    // The cross product of the diagonals is twice the face's area along its normal. It still holds
    // when two corners coincide, as they do at a pole.
    return glm::cross(points[c] - points[a], points[d] - points[b]);
  }
  bool meet(int a, int b) const { return glm::distance(points[a], points[b]) < kSamePoint; }

  // Seams and poles are several points in one place, and must shade as one.
  void weld() {
    const auto join = [this](int a, int b) {
      if (meet(a, b)) normals[a] = normals[b] = normals[a] + normals[b];
    };
    // Seam before ends: where a shape closes both ways, as a full torus does, its four grid
    // corners then all hold the same full sum.
    for (int row = 0; row <= rows; ++row) join(at(row, 0), at(row, columns));
    for (int column = 0; column <= columns; ++column) join(at(0, column), at(rows, column));
    for (const int row : {0, rows}) {
      // Column 0 and the last one meet on any closed ring, so the point halfway round tells
      // whether the row has shrunk to a pole. With one column, halfway would be column 0 itself.
      if (columns < 2 || !meet(at(row, 0), at(row, columns / 2))) continue;
      const auto first = normals.begin() + at(row, 0);
      // The last column is left out of the sum, because the seam join has already added its share
      // to the first.
      std::fill_n(first, columns + 1, std::accumulate(first, first + columns, Vec3(0)));
    }
  }

  // 1 when the normals point away from the middle, else -1. A flat shape faces up, or else the viewer.
  float outward() const {
    const Vec3 middle = std::accumulate(points.begin(), points.end(), Vec3(0)) / float(points.size());
    float volume = 0;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const auto [a, b, c, d] = corners(row, column);
        const Vec3 centre = (points[a] + points[b] + points[c] + points[d]) / 4.0F;
        // The points are already transformed, so mirroring turns the faces and this sign together.
        // The small nudge decides only when the rest comes to nearly nothing, as for a flat shape.
        volume += glm::dot(area(row, column), centre - middle + Vec3(0, 1e-3F, -1e-4F));
      }
    }
    return volume < 0 ? -1.0F : 1.0F;
  }

  void find_rim() {
    rim.assign(points.size(), Vec3(0));
    const auto edge = [this](int point, int inner, int opposite) {
      // Where the sheet closes on itself, the opposite edge lies in the same place and there is no
      // rim to push out.
      if (!meet(point, opposite)) rim[point] += unit(points[point] - points[inner]);
    };
    for (int row = 0; row <= rows; ++row) {
      edge(at(row, 0), at(row, 1), at(row, columns));
      edge(at(row, columns), at(row, columns - 1), at(row, 0));
    }
    for (int column = 0; column <= columns; ++column) {
      edge(at(0, column), at(1, column), at(rows, column));
      edge(at(rows, column), at(rows - 1, column), at(0, column));
    }
  }
};

MeshBuilder::Grid MeshBuilder::sample(int rows, int columns, const Surface& point) const {
  Grid grid{std::max(rows, 1), std::max(columns, 1)};
  for (int row = 0; row <= grid.rows; ++row) {
    for (int column = 0; column <= grid.columns; ++column) {
      const Vec3 local = point(float(row) / float(grid.rows), float(column) / float(grid.columns));
      grid.points.emplace_back(transform * Vec4(local, 1));
    }
  }
  grid.normals.assign(grid.points.size(), Vec3(0));
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const Vec3 area = grid.area(row, column);
      // Areas are added at full length, so larger faces weigh more. Welding needs these raw sums,
      // so normals are made unit length only after it.
      for (const int corner : grid.corners(row, column)) grid.normals[corner] += area;
    }
  }
  grid.weld();
  for (Vec3& normal : grid.normals) normal = unit(normal);
  return grid;
}

// Appends the grid's faces as seen from one side: 1 keeps the winding of Grid::corners, -1
// reverses it and the normals.
void MeshBuilder::emit(const Grid& grid, const Painter& paint, float side) {
  // Neighbouring faces share a vertex wherever they agree on it: the vertex count is most of a model's cost.
  std::vector<uint32_t> latest(grid.points.size(), UINT32_MAX);
  const auto vertex = [&](int corner, Vec3 facet, glm::u8vec4 color) {
    const Vec3 rounded = grid.normals[corner] * side;
    const Vec3 normal = smooth ? rounded : facet;
    uint32_t& index = latest[corner];
    // A vertex is used again only if its colour is the same and its normal is within about 2.6
    // degrees; otherwise a new one replaces it as the latest for this grid point.
    if (index == UINT32_MAX || mesh_.vertices[index].color != color ||
        glm::dot(mesh_.vertices[index].normal, normal) < 0.999F) {
      index = uint32_t(mesh_.vertices.size());
      // The swell follows the rounded normal even on faceted shapes, so the outline does not split
      // at hard edges.
      const Vec3 swell = grid.rim.empty() ? rounded : rounded + grid.rim[corner];
      mesh_.vertices.push_back({grid.points[corner], normal, swell * outline, color});
    }
    return index;
  };

  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const glm::u8vec4 color =
          packed(paint((float(row) + 0.5F) / float(grid.rows), (float(column) + 0.5F) / float(grid.columns)));
      auto [a, b, c, d] = grid.corners(row, column);
      if (side < 0) std::swap(b, d);
      for (const std::array<int, 3> corners : {std::array{a, b, c}, std::array{a, c, d}}) {
        const Vec3 first = grid.points[corners[0]];
        const Vec3 area = glm::cross(grid.points[corners[1]] - first, grid.points[corners[2]] - first);
        // Drops the empty half of a face at a pole. Written as a negated "greater than", the test
        // also drops triangles whose area is NaN.
        if (!(glm::dot(area, area) > kNoArea * kNoArea) || grid.meet(corners[0], corners[1]) ||
            grid.meet(corners[1], corners[2]) || grid.meet(corners[2], corners[0]))
          continue;
        for (const int corner : corners) {
          mesh_.triangles.push_back(vertex(corner, unit(area), color));
          if (outline > 0) mesh_.outlined.push_back(mesh_.triangles.back());
        }
      }
    }
  }
}

void MeshBuilder::surface(int rows, int columns, const Surface& point, const Painter& paint) {
  const Grid grid = sample(rows, columns, point);
  emit(grid, paint, grid.outward());
}

void MeshBuilder::sheet(int rows, int columns, const Surface& point, const Painter& paint) {
  Grid grid = sample(rows, columns, point);
  grid.find_rim();
  emit(grid, paint, 1);
  emit(grid, paint, -1);
}

void MeshBuilder::polygon(std::span<const Vec2> corners, float thickness, Paint paint) {
  const int count = int(corners.size());
  if (count < 3) return;
  const std::vector<int> triangles = triangulate(corners);
  const float turn = signed_area(corners) < 0 ? -1.0F : 1.0F;
  // A mirroring transform reverses the winding of the triangles, so the reading order below has to
  // change with it.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  const auto direction = [this](Vec3 local) { return unit(transform * Vec4(local, 0)); };

  for (const float side : {-1.0F, 1.0F}) {
    const auto first = uint32_t(mesh_.vertices.size());
    const Vec3 normal = direction({0, 0, side});
    for (int i = 0; i < count; ++i) {
      const Vec3 along = unit(Vec3(corners[(i + 1) % count] - corners[i], 0)) +
                         unit(Vec3(corners[i] - corners[(i + count - 1) % count], 0));
      // The sum of the two edge directions, turned a quarter to the right, points out of an
      // anticlockwise outline; `turn` flips it for a clockwise one. At corner (1, 0) of a unit
      // square, the edges (1, 0) and (0, 1) give (1, -1).
      const Vec3 swell = direction(Vec3(along.y, -along.x, 0) * turn) + normal;
      mesh_.vertices.push_back(
          {transform * Vec4(corners[i], side * thickness / 2, 1), normal, swell * outline, packed(paint)});
    }
    const bool reversed = (side < 0) != mirrored;
    for (size_t i = 0; i < triangles.size(); ++i) {
      // Reading the whole list backwards reverses each triangle and keeps its three corners
      // together.
      mesh_.triangles.push_back(first + triangles[reversed ? triangles.size() - 1 - i : i]);
      if (outline > 0) mesh_.outlined.push_back(mesh_.triangles.back());
    }
  }
  // Without thickness the two faces lie in one plane and there are no walls to build.
  if (thickness <= 0) return;

  const bool was_smooth = std::exchange(smooth, false);
  const auto wall = [&](float u, float v) {
    return Vec3(corners[round_to_int(v * float(count)) % count], (u - 0.5F) * thickness);
  };
  surface(1, count, wall, paint);
  smooth = was_smooth;
}

Mesh MeshBuilder::finish() {
  // Starts from a real vertex, since starting from zero would stretch the box to the origin. An
  // empty mesh keeps its zero box.
  if (!mesh_.vertices.empty()) mesh_.low = mesh_.high = mesh_.vertices.front().position;
  for (const Mesh::Vertex& vertex : mesh_.vertices) {
    mesh_.low = glm::min(mesh_.low, vertex.position);
    mesh_.high = glm::max(mesh_.high, vertex.position);
  }
  mesh_.vertices.shrink_to_fit();
  // Leaves an empty mesh behind, so the builder can start another; its transform and other
  // settings stay as they were.
  return std::exchange(mesh_, {});
}

}  // namespace engine
