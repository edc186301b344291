#include <algorithm>
#include <map>

#include "engine/scene/world.h"
#include "presentation/ambience/anim_cloud.h"
#include "support/game_test.h"

namespace reeflark {
namespace {

using AmbienceTest = GameTest;

// A short, quick lane, so that a few minutes of sky pass in seconds.
TEST_F(AmbienceTest, CloudsNeverRepeatTheirShapeTwiceInARowAndAreParkedForReuse) {
  start();
  engine::Node& lane = engine::world().scene().add_child("lane");
  auto& sky = lane.add<anim_cloud>();
  sky.prefabs = {"Prefab/ambience/cloud_round", "Prefab/ambience/cloud_long", "Prefab/ambience/cloud_small"};
  sky.pos_end = {10, 0, 0};
  sky.term_min = sky.term_max = 0.25F;
  sky.speed = 20;

  std::map<const engine::Node*, bool> aloft;
  std::vector<std::string> shapes;
  for (int frame = 0; frame < 30 * 30; ++frame) {
    frames();
    for (const engine::Node* cloud : lane.children()) {
      bool& was_aloft = aloft[cloud];
      if (cloud->active_self() && !was_aloft) shapes.push_back(cloud->name);
      was_aloft = cloud->active_self();
    }
  }

  ASSERT_GE(shapes.size(), 100);
  EXPECT_EQ(std::adjacent_find(shapes.begin(), shapes.end()), shapes.end());
  for (const char* shape : {"0", "1", "2"}) EXPECT_THAT(shapes, testing::Contains(shape));
  // About two clouds are in the sky at a time; a lane that made one for every launch would hold over a hundred.
  EXPECT_LE(lane.children().size(), 3 * sky.prefabs.size());
}

}  // namespace
}  // namespace reeflark
