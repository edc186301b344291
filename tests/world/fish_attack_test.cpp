/*
 * Measures fish attacks by the fight time they take from the angler. The fixture moors the ship,
 * starts a fight and records the moment at which it sets a long time limit; seconds_stolen then
 * sets the clock against the time left. The fight tests go through fight_legend or fight_boss
 * first, because fight_long sets the starting point that the sum needs. The last test has no fight
 * and builds the fish models one after another.
 */
#include <fmt/core.h>

#include "data/data.h"
#include "data/data_fish.h"
#include "data/data_place.h"
#include "engine/base/log.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "gameplay/game.h"
#include "gameplay/game_fish.h"
#include "player/player.h"
#include "presentation/cam.h"
#include "presentation/cameras/cam_game.h"
#include "support/fishing_test.h"
#include "world/fish/boss_039/prefab_fish_boss_039_manager.h"
#include "world/fish/field_045/place_field_045_fish_object.h"
#include "world/fish/legend/prefab_fish_legend_essence_prj.h"
#include "world/fish/legend/prefab_fish_legend_mermaid.h"

namespace reeflark {
namespace {

template <class T>
std::vector<T*> all() {
  return engine::world().scene().all_in_children<T>();
}

class FishAttack : public FishingTest {
 protected:
  static constexpr float kLongFight = 500;
  static constexpr float kTimerDrift = 0.05F;

  void fight_legend(bool essence) {
    moor_at_the_legend();
    // Set between mooring and fighting: false brings the mermaid's bubbles in the tests below,
    // true the essence fish.
    me().place->place_legend_upgrade = essence;
    fight_long(data_fish::Type::legend);
  }

  void fight_boss(int rank) {
    me().character->current_info().set(rank, 1, 1, 0);
    // The rank is padded to three digits, so 39 moors at place_field_039 and 45 at
    // place_field_045.
    moor_at(fmt::format("place_field_{:03}", rank));
    fight_long(data_fish::Type::boss);
  }

  // Neither side can end it soon: the angler is weak and the timer is long.
  void fight_long(data_fish::Type type) {
    wait(3);
    fight(type);
    game::ins->time_left = kLongFight;
    began_ = engine::world().time.elapsed;
  }

  // Time that passes normally cancels out and the attacks' cost remains: with 10 seconds elapsed
  // and 487 left, 500 - 10 - 487 gives 3.
  double seconds_stolen() const { return kLongFight - (engine::world().time.elapsed - began_) - game::ins->time_left; }

  template <class T>
  std::vector<T*> await() {
    EXPECT_TRUE(wait_until([] { return !all<T>().empty(); }));
    return all<T>();
  }

  template <class T>
  void await_none() {
    EXPECT_TRUE(wait_until([] { return all<T>().empty(); }));
  }

 private:
  double began_ = 0;
};

TEST_F(FishAttack, EachOfTheMermaidsBubblesCostsASecondUnlessItIsPopped) {
  fight_legend(false);
  const auto bubbles = await<prefab_fish_legend_mermaid_prj>();
  EXPECT_THAT(bubbles.size(), testing::AllOf(testing::Ge(3U), testing::Le(7U)));
  // Bubbles vanish during the wait below. A handle then reads as null, where the raw pointers from
  // await would dangle.
  const std::vector<engine::Handle<prefab_fish_legend_mermaid_prj>> volley(bubbles.begin(), bubbles.end());
  volley.front()->OnPointerClick();
  wait_until([&] { return std::ranges::none_of(volley, [](const auto& bubble) { return bubble.get(); }); });
  // One bubble was popped, so a volley of five should cost four seconds.
  EXPECT_NEAR(seconds_stolen(), volley.size() - 1.0, kTimerDrift);
}

TEST_F(FishAttack, AShardHitsOnALongFrameButNotOnceTappedOrAfterTheFight) {
  fight_legend(true);
  const auto drop = [] {
    engine::Node& shard = engine::instantiate_required("Prefab/fish/missile/shard", engine::world().scene());
    shard.position = {0, 6, 0};
    shard.get<prefab_fish_legend_essence_prj>()->Fire({0, -60});
    return engine::Handle(shard.get<prefab_fish_legend_essence_prj>());
  };
  const auto missed = drop();
  const auto tapped = drop();
  tapped->onTouched();
  // A single step of the longest frame carries the shard far at once, which is when a hit is
  // easiest to skip over.
  app->step(engine::Time::kLongestFrame);
  wait(1);
  // Both shards are gone by now, but they cost one second together, which is the untapped one's.
  EXPECT_FALSE(missed || tapped);
  EXPECT_NEAR(seconds_stolen(), 1, kTimerDrift);

  game::ins->Set_State(game::state::sleep);
  const float time_left = game::ins->time_left;
  drop();
  wait(1);
  // The comparison can be exact because the fight's timer also stands still in the sleep state.
  EXPECT_EQ(game::ins->time_left, time_left);
}

TEST_F(FishAttack, TheEssenceFishAttacksByItself) {
  fight_legend(true);
  // The test drops no shard here, so the loss comes from the fish alone. One second, the cost of a
  // single shard, would not reach the threshold.
  EXPECT_TRUE(wait_until([this] { return seconds_stolen() > 2.5; }));
}

TEST_F(FishAttack, TheAmberKingsStrikeLandsUnlessItIsTappedEnough) {
  fight_boss(39);
  prefab_fish_boss_039_manager& king = *all<prefab_fish_boss_039_manager>().at(0);
  const auto striking = [&] { return king.leftLegTouchbox->active() || king.rightLegTouchbox->active(); };
  const auto answer_strike = [&](int taps) {
    // A failed ASSERT returns from this lambda only, and the test body goes on after it.
    ASSERT_TRUE(wait_until(striking));
    for (int tap = 0; tap < taps; ++tap) king.onPlayerTouchLeftLeg();
    wait(2.5F);
    EXPECT_FALSE(striking());
  };
  answer_strike(king.attackCancelTouchCount);
  EXPECT_NEAR(seconds_stolen(), 0, kTimerDrift);
  // One tap short of the cancelling count lets the strike land. The cancelled strike before it
  // cost nothing, so the total is the price of this one.
  answer_strike(king.attackCancelTouchCount - 1);
  EXPECT_NEAR(seconds_stolen(), king.timeDecreaseAmountWhenAttacked, kTimerDrift);

  // The camera glides again even though a load takes the boss away in the middle of the shake.
  EXPECT_TRUE(cam::ins->game->pausePosLerp);
  player::ins->Load();
  wait(6);
  EXPECT_FALSE(cam::ins->game->pausePosLerp);
}

TEST_F(FishAttack, TinFishRamTheAnglerAndVanishWhenTheFightEnds) {
  fight_boss(45);
  for (auto* fish : await<place_field_045_fish_object>()) {
    // No frame passes while this loop runs, so the raw pointers from await stay usable through the
    // taps.
    for (int tap = 0; tap < fish->touch_counts_to_explode; ++tap) fish->onTouched();
  }
  await_none<place_field_045_fish_object>();
  EXPECT_NEAR(seconds_stolen(), 0, kTimerDrift);

  EXPECT_TRUE(wait_until([this] { return seconds_stolen() > 8; }));
  // A tin fish has to be present when the fight is given up, or the empty list at the end would
  // prove nothing.
  await<place_field_045_fish_object>();
  game::ins->Fight_Giveup();
  wait(0.7F);
  EXPECT_TRUE(all<place_field_045_fish_object>().empty());
}

TEST_F(FishAttack, EveryFishHasAModelThatBuildsAndHidesWhileIdle) {
  std::string complaints;
  const engine::LogCapture capture([&](engine::LogLevel, std::string_view line) { complaints += line; });
  for (const data_fish_element* fish : data::ins->fish->dic) {
    engine::Node& model = engine::instantiate_required(fish->prefab(), engine::world().scene());
    // Meshes are examined before a frame runs, because the idle fish then hides its models and the
    // same lookup must come back empty.
    for (const auto* part : model.all_in_children<engine::Model>()) EXPECT_FALSE(part->mesh()->triangles.empty());
    frames();
    EXPECT_TRUE(model.all_in_children<engine::Model>().empty()) << fish->name;
    model.destroy();
  }
  EXPECT_EQ(complaints, "");
}

}  // namespace
}  // namespace reeflark
