/*
 * Steps a Projectile frame by frame from its turret to a target and checks how a shot ends: with a
 * burst and a return, with a burst at once, or with its own removal.
 */
#include "world/projectile.h"

#include "support/engine_test.h"

namespace reeflark {
namespace {

class ProjectileTest : public engine::EngineTest {
 protected:
  ProjectileTest() {
    target.position = {3, 1, 0};
    shot->time_shot = 0.5F;
    shot->time_exp = 0.2F;
  }

  engine::Node& turret = world.scene().add_child("turret");
  engine::Node& target = world.scene().add_child("fish");
  engine::Handle<Projectile> shot = &turret.add_child("shot").add<Projectile>();
};

TEST_F(ProjectileTest, FliesToItsTargetBurstsThereAndComesHome) {
  shot->Shot(target);
  // Frame 8 falls within the half-second flight, frame 17 within the 0.2 second burst, and frame
  // 25 after both.
  frames(8);
  EXPECT_EQ(shot->node().parent(), &world.scene());
  EXPECT_GT(shot->node().world_position().x, 0);
  EXPECT_LT(shot->node().world_position().x, 3);

  frames(9);
  EXPECT_EQ(shot->node().world_position(), target.world_position());
  frames(8);
  EXPECT_EQ(shot->node().parent(), &turret);
  EXPECT_EQ(shot->node().position, engine::Vec3(0));
}

TEST_F(ProjectileTest, WithoutAFlightTimeItBurstsOnTheTargetAtOnce) {
  shot->time_shot = 0;
  shot->Shot(target);
  frames();
  EXPECT_EQ(shot->node().world_position(), target.world_position());
}

TEST_F(ProjectileTest, AShotWhoseTurretIsGoneRemovesItself) {
  shot->Shot(target);
  frames(3);
  // A flying shot hangs under the scene, so it outlives its turret and has to remove itself.
  turret.destroy();
  frames(30);
  EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace reeflark
