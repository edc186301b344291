/*
 * Starts the game, drives its actors through anim::ins and reads back what they show: animator
 * states, offsets, world positions and child nodes. Poses go in through Anim_Play, while skins go
 * through the player's preview followed by a raised Refresher::Skin. Frames are stepped by hand,
 * so a test decides how much game time passes between telling an actor something and looking at
 * it.
 */
#include "core/refresher.h"
#include "data/data.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model.h"
#include "gameplay/game.h"
#include "player/player.h"
#include "player/player_skin.h"
#include "presentation/actors/anim_character.h"
#include "presentation/actors/anim_fish.h"
#include "presentation/actors/anim_particle.h"
#include "presentation/actors/anim_pet.h"
#include "presentation/actors/anim_ship.h"
#include "presentation/anim.h"
#include "support/fishing_test.h"
#include "support/game_test.h"

namespace reeflark {
namespace {

using ActorsTest = GameTest;
using Pose = anim_character::state;

TEST_F(ActorsTest, EveryPoseAnswersItsTriggerWithinAFrame) {
  start();
  anim_character& angler = *anim::ins->character;
  for (const Pose pose : engine::enum_values<Pose>()) {
    angler.Anim_Play(pose);
    frames();
    EXPECT_EQ(angler.animator->current_state().name, engine::enum_name(pose));
  }
}

TEST_F(ActorsTest, TheAnglerStrollsWhileIdleAndStopsFacingHisAnchor) {
  start();
  anim_character& angler = *anim::ins->character;
  angler.Anim_Play(Pose::idle);
  ASSERT_TRUE(wait_until([&] { return angler.offset.x > 0.5F && angler.animator->get_bool("walk"); }, 600));

  // The offset is read right after the pose is set, before another frame runs, so even one more
  // step of the stroll would break the exact comparison below.
  angler.Anim_Play(Pose::charge);
  const float stopped_at = angler.offset.x;
  wait(10);
  EXPECT_EQ(angler.offset.x, stopped_at);
  EXPECT_EQ(angler.node().euler, deck_walk::euler_left);
  EXPECT_NEAR(angler.node().world_position().x, shown_ship()->pos_character->world_position().x + stopped_at, 1e-4);
}

TEST_F(ActorsTest, TheAnglerAndTheCatNeverStopInFrontOfEachOther) {
  start(fixture("saves/middle.json"));
  game::ins->Start_Game(true);
  game::ins->Set_State(game::state::idle);
  const anim_character& angler = *anim::ins->character;
  anim_pet& cat = *anim::ins->pet;
  ASSERT_TRUE(cat.isActive);
  cat.set_sleeping(false);

  int both_standing = 0;
  for (int frame = 0; frame < 30 * 240; ++frame) {
    frames();
    // Only frames in which both stand still are judged; the two may pass each other while walking.
    if (!angler.arrived() || !cat.arrived() || angler.animator->get_bool("walk")) continue;
    ++both_standing;
    const float apart = std::abs(cat.node().world_position().x - angler.node().world_position().x);
    ASSERT_GE(apart, deck_walk::crew_apart - 1e-3F) << "at frame " << frame;
  }
  // Keeps the loop from passing by skipping nearly everything: of 7200 frames, 240 seconds, more
  // than 1800 must have been judged.
  EXPECT_GT(both_standing, 30 * 60);
}

// From the throw to the bite the line runs from the rod's tip to the float, wherever the float is.
TEST_F(FishingTest, TheLineIsTiedToTheFloatFromTheThrowOn) {
  const anim_character& angler = *anim::ins->character;
  constexpr engine::Vec2 kSea{270, 700};
  wait(2);
  engine::input().press(0, kSea);
  wait(0.5F);
  engine::input().release(0, kSea);
  frames();
  ASSERT_EQ(loop().state_now(), state::shot);
  EXPECT_FALSE(angler.rod_line->enabled());

  const auto tied = [&] {
    return angler.rod_line->enabled() && angler.rod_line->points.back() == angler.rod_float->world_position();
  };
  ASSERT_TRUE(wait_until([&] { return angler.rod_float->active(); }, 2));
  frames();
  EXPECT_TRUE(tied());
  // Copied while the float is in the air, because its height is compared with the one it has after
  // landing.
  const engine::Vec3 in_flight = angler.rod_float->world_position();
  ASSERT_TRUE(reaches(state::wait));
  wait(0.4F);
  EXPECT_TRUE(tied());
  EXPECT_GT(in_flight.y - angler.rod_float->world_position().y, 1);
}

TEST_F(ActorsTest, AbsentActorsIgnoreWhatTheyAreTold) {
  start();
  anim::ins->pet->set_fighting(true);
  EXPECT_FALSE(anim::ins->pet->fighting());

  anim::ins->fish->Anim_Play(anim_fish::state::fight);
  anim::ins->fish->Anim_Touch();
  EXPECT_EQ(anim::ins->fish->Anim_Length(), 0);
}

TEST_F(ActorsTest, EverySkinCanBeWornAndOneAlreadyWornIsNotRebuilt) {
  start(fixture("saves/late.json"));
  const engine::LogCapture log(
      [](engine::LogLevel level, auto line) { EXPECT_EQ(level, engine::LogLevel::info) << line; });
  for (const data_skin_element* skin : data::ins->skin->list) {
    player::ins->skin->preview = skin;
    Refresher::Skin.raise();
    frames();
    // Asks inactive models for their mesh too, so that trouble with a hidden part also reaches the
    // log, where a line of any level but info fails the test.
    for (const auto* model : anim::ins->node().all_in_children<engine::Model>(engine::Inactive::include)) model->mesh();
  }

  // The preview is still the last skin of the loop. The handle would turn false if this second
  // raise destroyed the ship to build it again.
  const engine::Handle<prefab_ship> ship = shown_ship();
  Refresher::Skin.raise();
  frames();
  EXPECT_TRUE(ship);
}

TEST_F(ActorsTest, ThePoolGrowsOnlyWhileEveryEffectIsPlaying) {
  start();
  anim_particle& pool = *anim::ins->particle;
  // Two overlapping plays of 0 need two children, and 99 adds none. Three seconds later both are
  // free again, so the second round must leave the count at 2, not 4.
  for (int round = 0; round < 2; ++round) {
    pool.Play({}, 0);
    pool.Play({}, 0);
    pool.Play({}, 99);
    wait(3);
  }
  EXPECT_EQ(pool.node().children().size(), 2);
}

}  // namespace
}  // namespace reeflark
