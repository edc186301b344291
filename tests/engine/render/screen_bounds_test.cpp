/*
 * Checks the rectangle that a box covers on the screen, and the test for two rectangles meeting.
 * Boxes are given by two corners and a matrix to clip space, and results are in coordinates where
 * the screen runs from -1 to 1. Expected values can be worked out by hand, since with the
 * quarter-turn camera a point lands at x / z and y / z.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"

namespace engine {
namespace {

// From the eye at the origin along +z, a quarter turn across; the near plane is 1 ahead.
const Mat4 kPerspective = glm::perspectiveLH_NO(glm::radians(90.0F), 1.0F, 1.0F, 100.0F);

TEST(ScreenBounds, BoundWhatABoxCanShowAndNoMore) {
  struct Case {
    const char* what;
    Mat4 to_clip;
    Vec3 low, high;
    Vec2 expected_low, expected_high;
  };
  // The first box is widest at its near side, 1 / 4 = 0.25. The second spans x from 1 to 3 and z
  // from 4 to 8, so it runs from 1 / 8 to 3 / 4. The one behind the eye is cut at z = 1, where x =
  // 3 lands at 3: bounds are not clamped to the screen.
  const std::vector<Case> cases{
      {"in front, by its nearest corners", kPerspective, {-1, -1, 4}, {1, 1, 8}, {-0.25F, -0.25F}, {0.25F, 0.25F}},
      {"placed by its model's matrix",
       kPerspective * glm::translate(Mat4(1), {2, 0, 4}),
       {-1, -1, 0},
       {1, 1, 4},
       {0.125F, -0.25F},
       {0.75F, 0.25F}},
      // Corners behind the eye would project to the wrong side; the box is cut at the near plane instead.
      {"reaching behind the eye", kPerspective, {1, -1, -10}, {3, 1, 2}, {0.5F, -1}, {3, 1}},
      {"flat, as the sea is", kPerspective, {-2, -1, 2}, {2, -1, 4}, {-1, -0.5F}, {1, -0.25F}},
      {"orthographic",
       glm::orthoLH_NO(-2.0F, 2.0F, -2.0F, 2.0F, 1.0F, 100.0F),
       {-1, -1, 5},
       {1, 1, 6},
       {-0.5F, -0.5F},
       {0.5F, 0.5F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenRect rect = screen_bounds(c.to_clip, c.low, c.high);
    // An empty rectangle has no corners worth comparing, so the case stops here.
    ASSERT_FALSE(rect.empty());
    EXPECT_NEAR(rect.low.x, c.expected_low.x, 1e-5);
    EXPECT_NEAR(rect.low.y, c.expected_low.y, 1e-5);
    EXPECT_NEAR(rect.high.x, c.expected_high.x, 1e-5);
    EXPECT_NEAR(rect.high.y, c.expected_high.y, 1e-5);
  }
}

TEST(ScreenBounds, AreEmptyForABoxWhollyBehindTheNearPlane) {
  EXPECT_TRUE(screen_bounds(kPerspective, {-1, -1, -5}, {1, 1, -2}).empty());
  // This box is in front of the eye but nearer than the near plane at 1, so nothing of it can
  // show.
  EXPECT_TRUE(screen_bounds(kPerspective, {-1, -1, 0.2F}, {1, 1, 0.8F}).empty());
}

TEST(ScreenRect, MeetsWhatOverlapsOrTouchesIt) {
  const ScreenRect middle{Vec2(-0.5F), Vec2(0.5F)};
  struct Case {
    const char* what;
    ScreenRect other;
    bool meets;
  };
  // Sharing only the edge at x = 0.5 counts as meeting, and an empty rectangle meets nothing.
  const std::vector<Case> cases{
      {"overlapping", {Vec2(0), Vec2(2)}, true},      {"touching at an edge", {Vec2(0.5F, -2), Vec2(1, 2)}, true},
      {"inside", {Vec2(-0.1F), Vec2(0.1F)}, true},    {"beside", {Vec2(0.6F, -2), Vec2(1, 2)}, false},
      {"above", {Vec2(-2, 0.6F), Vec2(2, 1)}, false}, {"empty", {}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(middle.meets(c.other), c.meets) << c.what;
    // The answer must not depend on which of the two is asked.
    EXPECT_EQ(c.other.meets(middle), c.meets) << c.what;
  }
}

}  // namespace
}  // namespace engine
