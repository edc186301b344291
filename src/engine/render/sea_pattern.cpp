/*
 * Builds the still geometry and the texture of the sea. make_rings lays jittered rings of points
 * around a centre, stitch fills each band between two rings with triangles sorted by sector, and
 * add_patch appends a sector's share to the grid with its bounds. The texture is made of noise
 * whose lattice wraps around. Randomness comes from scatter, keyed by position in the pattern, and
 * no state is kept between calls.
 */
#include "engine/render/sea_pattern.h"

#include "engine/model/geometry.h"

namespace engine {
namespace {

constexpr Vec2 kGridCentre{0.85F, -8};
constexpr float kSmallestFacet = 0.85F;
constexpr int kSectors = 24;
constexpr int kRingsInPatch = 8;

using Ring = std::vector<Vec2>;

std::vector<Ring> make_rings() {
  constexpr float kFacetedReach = 190;  // beyond it a facet is thinner than a pixel
  std::vector<Ring> rings{{kGridCentre}};
  // Rings grow outwards until the radius passes kFacetedReach, then one last ring at kReach
  // carries the sea to the horizon and ends the loop. At radius 100 a facet is 4.2 wide, which
  // makes 149 points, and the next ring lies 7.5 further out.
  for (float radius = kSmallestFacet;
       rings.size() < 2 || glm::distance(rings.back()[0], kGridCentre) < 2 * kFacetedReach;) {
    const float depth = std::max(kSmallestFacet, radius * 0.075F);
    const int count = std::max(6, int(kTurn * radius / std::max(kSmallestFacet, radius * 0.042F)));
    const int number = int(rings.size());
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < count; ++i) {
      // A point strays at most a quarter of a step to either side, so neighbours keep their order.
      // The reach strays by a quarter of the depth, so rings don't cross.
      const float angle = (float(i) + (scatter(number, i) - 0.5F) / 2) / float(count) * kTurn;
      const float reach = radius + (scatter(number, i, 1) - 0.5F) * depth / 2;
      ring.push_back(kGridCentre + Vec2(std::cos(angle), std::sin(angle)) * reach);
    }
    radius = radius < kFacetedReach ? radius + depth : SeaGrid::kReach;
  }
  return rings;
}

// Zips two rings together, each triangle going to the sector that it lies in.
void stitch(const Ring& inner, const Ring& outer, std::span<std::vector<SeaGrid::Vertex>> sectors) {
  // The innermost ring is a single point with no steps of its own, which turns the first band into
  // a fan.
  const size_t inner_steps = inner.size() > 1 ? inner.size() : 0;
  for (size_t i = 0, o = 0; i < inner_steps || o < outer.size();) {
    const Vec2 a = inner[i % inner.size()];
    const Vec2 b = outer[o % outer.size()];
    auto& sector = sectors[std::min(o * kSectors / outer.size(), size_t(kSectors - 1))];
    // Advances the ring that is behind, comparing (i + 1) / inner with (o + 1) / outer in whole
    // numbers. With 6 points inside and 12 outside, it takes two outer steps to each inner one.
    // Once one ring is used up, the other takes the remaining steps.
    const bool inner_is_behind = i < inner_steps && (i + 1) * outer.size() <= (o + 1) * inner.size();
    const Vec2 c = inner_is_behind ? inner[++i % inner.size()] : outer[++o % outer.size()];
    const Vec4 facet{(a + b + c) / 3.0F, glm::distance(a, b), scatter(int(i), int(o), int(outer.size()))};
    // The three corners repeat the same facet, so vertices are not shared between triangles.
    for (const Vec2 corner : {a, b, c}) sector.push_back({corner, facet});
  }
}

// Each row begins where the vertices of one band of rings begin.
void add_patch(SeaGrid& grid, const std::vector<SeaGrid::Vertex>& vertices, const std::vector<size_t>& row_starts) {
  constexpr float kWaveRoom = 0.5F;
  if (vertices.empty()) return;
  const size_t first = grid.vertices.size();
  Vec2 centre{0};
  for (const SeaGrid::Vertex& vertex : vertices) centre += vertex.position / float(vertices.size());
  float radius = 0;
  for (const SeaGrid::Vertex& vertex : vertices) radius = std::max(radius, glm::distance(vertex.position, centre));
  SeaGrid::Patch& patch = grid.patches.emplace_back(
      SeaGrid::Patch{{centre.x, 0, centre.y}, radius + kWaveRoom, first, vertices.size(), {}});
  for (size_t row = 0; row < row_starts.size(); ++row) {
    const size_t begin = row_starts[row];
    const size_t end = row + 1 < row_starts.size() ? row_starts[row + 1] : vertices.size();
    // A band can miss a sector: the innermost has 6 triangles for 24 sectors. Its start may then
    // lie past the last vertex, so it must not be read.
    if (begin == end) continue;
    Vec2 low = vertices[begin].position, high = low;
    for (size_t i = begin; i < end; ++i) {
      low = glm::min(low, vertices[i].position);
      high = glm::max(high, vertices[i].position);
    }
    // Row starts count from the patch's first vertex; adding `first` makes them places in the
    // whole grid.
    patch.rows.push_back(
        {Vec3(low.x, 0, low.y) - kWaveRoom, Vec3(high.x, 0, high.y) + kWaveRoom, first + begin, end - begin});
  }
  grid.vertices.insert(grid.vertices.end(), vertices.begin(), vertices.end());
}

float noise(Vec2 uv, int cells, int seed) {
  const glm::ivec2 cell = uv * float(cells);
  const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), uv * float(cells) - Vec2(cell));
  // The lattice wraps, so with 6 cells the right neighbour of cell 5 is cell 0 and the edges meet.
  // uv must not be negative, as the cast to a cell rounds towards zero.
  const auto at = [&](int x, int y) { return scatter((cell.x + x) % cells, (cell.y + y) % cells, seed); };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), t.x), glm::mix(at(0, 1), at(1, 1), t.x), t.y);
}

// 1 on the borders between scattered cells.
float net(Vec2 uv) {
  constexpr int kCells = 8;
  const Vec2 point = uv * float(kCells) + Vec2(noise(uv, 16, 3), noise(uv, 16, 9)) * 0.3F;
  float nearest = kCells, second = kCells;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      const glm::ivec2 cell = glm::ivec2(point) + glm::ivec2(x, y);
      // The random point comes from the wrapped cell, -1 becoming 7, while its distance is
      // measured from the unwrapped one. That carries the net across the edge.
      const glm::ivec2 wrapped = (cell + kCells) % kCells;
      const Vec2 inside{scatter(wrapped.x, wrapped.y, 1), scatter(wrapped.x, wrapped.y, 2)};
      const float distance = glm::distance(point, Vec2(cell) + inside * 0.8F + 0.1F);
      // Must come before `nearest` changes. With 0.5 and 0.9 so far, a distance of 0.3 moves the
      // old 0.5 into second place.
      second = std::min(second, std::max(nearest, distance));
      nearest = std::min(nearest, distance);
    }
  }
  return 1 - glm::smoothstep(0.02F, 0.1F, second - nearest);
}

}  // namespace

SeaGrid make_sea_grid() {
  const std::vector<Ring> rings = make_rings();
  SeaGrid grid;
  for (size_t first = 0; first + 1 < rings.size(); first += kRingsInPatch) {
    std::array<std::vector<SeaGrid::Vertex>, kSectors> sectors;
    std::array<std::vector<size_t>, kSectors> row_starts;
    // Patches share the ring where they meet: the first uses rings 0 to 8, the second starts at 8.
    for (size_t i = first; i < first + kRingsInPatch && i + 1 < rings.size(); ++i) {
      for (int sector = 0; sector < kSectors; ++sector) row_starts[sector].push_back(sectors[sector].size());
      stitch(rings[i], rings[i + 1], sectors);
    }
    for (int sector = 0; sector < kSectors; ++sector) add_patch(grid, sectors[sector], row_starts[sector]);
  }
  return grid;
}

Bitmap paint_sea_texture() {
  constexpr int kSize = 256;
  Bitmap texture{glm::ivec2(kSize)};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Vec2 uv = Vec2(x, y) / float(kSize);
      const float coarse = noise(uv, 6, 0) * 0.6F + noise(uv, 24, 5) * 0.4F;
      // The coarse noise also masks the net, which vanishes where it is below 0.3.
      texture.at(x, y) = Vec4(net(uv) * glm::smoothstep(0.3F, 0.65F, coarse), coarse, noise(uv, 14, 11), 1) * 255.0F;
    }
  }
  return texture;
}

}  // namespace engine
