/*
 * Puts one visual effect at a time on a node in an otherwise empty world and checks the numbers it
 * produces. Some effects are stepped by whole frames through the world, others by calling update()
 * directly, which keeps the rest of the world from moving in between. No game is started here.
 */
#include "engine/animation/animator.h"
#include "presentation/effects/animator_param_setter.h"
#include "presentation/effects/body_effects.h"
#include "presentation/effects/glow_effects.h"
#include "presentation/effects/particle_effects.h"
#include "presentation/effects/stardust.h"
#include "support/engine_test.h"

namespace reeflark {
namespace {

class EffectsTest : public engine::EngineTest {
 protected:
  // The extra parent lets a test turn or move what the effect hangs from without touching the
  // effect's own node.
  engine::Node& node = world.scene().add_child("parent").add_child("effect");
};

TEST_F(EffectsTest, AGlowStartsHalfwayAndRises) {
  auto& glow = node.add<TolvarSlowEmissive>();
  frames();
  EXPECT_FLOAT_EQ(glow.getCurrentEmissiveValue(), 0.85F);
  frames(1, 0.25F);
  EXPECT_FLOAT_EQ(glow.getCurrentEmissiveValue(), 1);
}

TEST_F(EffectsTest, ParticlesSwingBetweenTwoColoursByTheLifeThatIsLeft) {
  auto& system = node.add<engine::ParticleSystem>();
  auto& swing = node.add<TolvarParticleSystemColorPingpong>();
  swing.from = {0, 0, 0};
  // Lives of 0.5, 1 and 2 give red 0.5, 1 and 0: the blend leaves black, reaches the other colour
  // at 1 and is back at 2.
  system.particles() = {{.life = 0.5F}, {.life = 1}, {.life = 2}};
  swing.update();
  EXPECT_EQ(system.particles()[0].color.r, 0.5F);
  EXPECT_EQ(system.particles()[1].color.r, 1);
  EXPECT_EQ(system.particles()[2].color.r, 0);
}

TEST_F(EffectsTest, AFlungThingFliesTheWayItsParentIsTurned) {
  for (const float yaw : {0.0F, 180.0F}) {
    node.parent()->euler.y = yaw;
    engine::Node& octopus = node.parent()->add_child("octopus");
    octopus.add<TolvarOctoFlyAway>();
    frames(10);
    EXPECT_EQ(octopus.world_position().x > 0, yaw != 0);
    EXPECT_GT(octopus.world_position().y, 1);
  }
}

TEST_F(EffectsTest, AJiggleBoneLagsBehindAndIsFetchedBackFromAfar) {
  auto& body = node.add<engine::RigidBody>();
  body.use_gravity = false;
  auto& bone = node.add<JiggleBone>();
  node.parent()->position.x = 1;
  bone.update();
  // The parent moved by +1, so a bone that lags must be pulled towards negative x, where it was.
  EXPECT_LT(body.velocity.x, 0);

  // A bone exactly 10 away is left alone, while one at 10.5 is put back to 0.
  for (const auto& [strayed, kept] : {std::pair{10.0F, 10.0F}, {10.5F, 0.0F}}) {
    node.position.x = strayed;
    bone.update();
    EXPECT_EQ(node.position.x, kept);
  }
}

TEST_F(EffectsTest, ARememberedParameterIsSetWhenItsAnimatorIsShown) {
  write_content("nap.json", R"({"states": {"awake": {"to": {"asleep": "sleeping"}}, "asleep": {}}})");
  auto& animator = node.add<engine::Animator>("nap");
  auto& setter = node.add<Animator_paramSetter>();
  // The parameter is set while the node is inactive, so the setter has to keep it until the node
  // is shown and a frame has run.
  node.set_active(false);
  setter.Set_bool("sleeping", true);
  node.set_active(true);
  frames();
  EXPECT_TRUE(animator.get_bool("sleeping"));
}

TEST_F(EffectsTest, FallenStardustIsReused) {
  node.position.y = 15;
  auto& spawner = node.add<StardustSpawner>();
  spawner.stardust_prefab = "Prefab/cutscene/part/falling_star";
  // Switched off so that only the calls to spawn_dust add stars. After 300 frames, ten seconds, no
  // mover is found though the children remain, and the second shower must use those again: 3
  // children, not 6.
  spawner.off();
  for (int shower = 0; shower < 2; ++shower) {
    spawner.spawn_dust(3);
    frames(300);
    EXPECT_FALSE(node.get_in_children<Stardust_Mover>());
  }
  EXPECT_EQ(node.children().size(), 3);
}

}  // namespace
}  // namespace reeflark
