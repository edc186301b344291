/*
 * Steps whole frames over tweens, shakes, rigid bodies and particle systems, and checks where they
 * end up rather than the path they take. Nodes are added to the fixture's scene, and effects that
 * last are started before frames() carries them on.
 */
#include "engine/animation/particle_system.h"
#include "engine/animation/rigid_body.h"
#include "engine/animation/tween.h"
#include "engine/base/enum_names.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, EveryEaseRunsFromZeroToOne) {
  for (const Ease kind : enum_values<Ease>()) {
    EXPECT_NEAR(ease(kind, 0), 0, 1e-6) << enum_name(kind);
    EXPECT_NEAR(ease(kind, 1), 1, 1e-6) << enum_name(kind);
  }
}

TEST_F(MotionTest, AReplacedTweenNeverCompletesAndOneMayStartFromAnother) {
  Node& node = world.scene().add_child("node");
  bool replaced_done = false;
  tween_position(node, {9, 9, 9}, {.done = [&] { replaced_done = true; }});
  // A second position tween on the node replaces the first. Its done callback starts a third from
  // inside the tween's own completion, and 70 frames cover both.
  tween_position(node, {1, 0, 0}, {.done = [&] { tween_position(node, {1, 2, 0}, {}); }});
  frames(70);
  EXPECT_FALSE(replaced_done);
  EXPECT_EQ(node.position, Vec3(1, 2, 0));
}

TEST_F(MotionTest, ShakesAndPunchesLeaveNoTraceEvenWhenCutShort) {
  Node& node = world.scene().add_child("node");
  // The second round begins two frames into the first, while the node is displaced. Taking that
  // place for the resting one would leave an offset behind.
  for (int i = 0; i < 2; ++i) {
    shake_position(node, Vec3(1), 1);
    punch_rotation(node, {0, 0, 20}, 1);
    frames(2);
  }
  EXPECT_GT(std::abs(node.euler.z), 1);
  // The move happens in mid-shake, and the end must keep it: 5, not the 0 the shake began from.
  node.position.x += 5;
  frames(40);
  EXPECT_LT(glm::distance(node.position, Vec3(5, 0, 0)), 1e-4);
  EXPECT_NEAR(node.euler.z, 0, 1e-4);
}

TEST_F(MotionTest, AnExplosionFadesWithDistance) {
  const auto pushed = [&](float x) {
    Node& node = world.scene().add_child("shard");
    node.position.x = x;
    RigidBody& body = node.add<RigidBody>();
    body.add_explosion_force(500, Vec3(0), 4);
    return body.velocity.x;
  };
  // The push fades linearly to nothing at the radius of 4: 1 - 1/4 = 0.75 against 1 - 3/4 = 0.25,
  // hence 7.5 against 2.5. Its sign points away from the centre.
  EXPECT_FLOAT_EQ(pushed(-1), -7.5F);
  EXPECT_FLOAT_EQ(pushed(3), 2.5F);
  EXPECT_EQ(pushed(5), 0);
}

TEST_F(MotionTest, AnEffectPlaysUntilItsLastParticleDiesAndIsNotRestartedMeanwhile) {
  Node& effect = world.scene().add_child("effect");
  ParticleSystem& flash = effect.add<ParticleSystem>();
  ParticleSystem& sparks = effect.add_child("sparks").add<ParticleSystem>();
  flash.life = Vec2(0.1F);
  flash.burst = 1;
  sparks.burst = 5;

  flash.play();
  frames(10);
  // The child's sparks are still alive, so this must change nothing: a restart could show as more
  // than 5 sparks.
  flash.play();
  frames();
  EXPECT_EQ(sparks.particles().size(), 5);
  EXPECT_EQ(service<ActiveParticles>().systems().size(), 1);
  frames(30);
  EXPECT_FALSE(flash.playing());
  EXPECT_TRUE(service<ActiveParticles>().systems().empty());
}

TEST_F(MotionTest, ASteadyEmitterKeepsItsRateAtAnyFrameLength) {
  for (const auto& [rate, frame] : {std::pair{10.0F, 0.01F}, {10.0F, 0.3F}, {0.5F, 0.1F}}) {
    ParticleSystem& system = world.scene().add_child("smoke").add<ParticleSystem>();
    system.loop = true;
    system.rate = rate;
    system.life = Vec2(100);
    system.play();
    frames(round_to_int(9 / frame), frame);
    // Nothing dies within 9 s. At 0.5 a second, a frame of 0.1 s owes a twentieth of a particle,
    // so fractions must be carried over.
    EXPECT_NEAR(system.particles().size(), 9 * rate, 1) << rate << " a second in frames of " << frame;
  }
}

}  // namespace
}  // namespace engine
