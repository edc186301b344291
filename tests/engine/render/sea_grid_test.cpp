#include <gtest/gtest.h>

#include "engine/render/sea_pattern.h"

namespace engine {
namespace {

// The sea draws a patch's rows in place of the patch, and skips those that its boxes put out of view: every facet must
// lie in exactly one row, inside that row's box, and the rows must keep the patch's order.
TEST(SeaGrid, RowsCoverTheirPatchInOrderAndBoxTheirFacets) {
  const SeaGrid grid = make_sea_grid();
  ASSERT_FALSE(grid.patches.empty());
  size_t next_patch = 0;
  for (const SeaGrid::Patch& patch : grid.patches) {
    EXPECT_EQ(patch.first, next_patch);
    next_patch = patch.first + patch.count;
    ASSERT_FALSE(patch.rows.empty());
    size_t next_row = patch.first;
    for (const SeaGrid::Row& row : patch.rows) {
      ASSERT_EQ(row.first, next_row);
      ASSERT_GT(row.count, 0U);
      ASSERT_EQ(row.count % 3, 0U);  // whole triangles
      next_row = row.first + row.count;
      for (size_t i = row.first; i < row.first + row.count; ++i) {
        const Vec2 at = grid.vertices[i].position;
        ASSERT_TRUE(at.x >= row.low.x && at.x <= row.high.x && at.y >= row.low.z && at.y <= row.high.z) << i;
      }
      // The waves rise and fall by less than this.
      EXPECT_LE(row.low.y, -0.3F);
      EXPECT_GE(row.high.y, 0.3F);
    }
    EXPECT_EQ(next_row, patch.first + patch.count);
  }
  EXPECT_EQ(next_patch, grid.vertices.size());
}

}  // namespace
}  // namespace engine
