/*
 * Checks the life of a cutscene request, from queueing through showing to paying its callback, and
 * what the seen list keeps in a save. Show() gets a callback from pay(), which records a name in
 * paid, so the order and number of entries there tell which requests were honoured. The camera
 * mode tells whether a scene is on screen, and busy() whether the queue still has work.
 */
#include "core/refresher.h"
#include "cutscene/player_cutscene.h"
#include "data/data.h"
#include "data/data_cutscene.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "presentation/ambience/anim_ambient.h"
#include "presentation/anim.h"
#include "presentation/cam.h"
#include "support/game_test.h"

namespace reeflark {
namespace {

using testing::ElementsAre;

class PlaybackTest : public GameTest {
 protected:
  static player_cutscene& cutscenes() { return *player::ins->cutscene; }
  static const data_cutscene_element* scene(int index) { return data::ins->cutscene->elements[index]; }
  static bool on_show() { return cam::ins->mode_now == cam::mode::cutscene; }

  // The callback holds its own copy of the name but a pointer to the fixture, so it must not run
  // after the fixture is gone.
  std::function<void()> pay(std::string reward) {
    return [this, reward] { paid.push_back(reward); };
  }

  // Ends the scene on screen with two calls in a row. The second must neither pay again nor use up
  // the scene that is next in line.
  void watch_one() {
    ASSERT_TRUE(wait_until(on_show));
    player_cutscene::finish_scene();
    player_cutscene::finish_scene();
    EXPECT_FALSE(on_show());
  }

  std::vector<std::string> paid;
};

TEST_F(PlaybackTest, RequestsDuringAShowingWaitTheirTurnAndEachPaysOnce) {
  start();
  cutscenes().Show(scene(0), pay("first"));
  cutscenes().Show(scene(0), pay("first again"));
  cutscenes().Show(scene(1), pay("second"));
  cutscenes().Show(scene(1), pay("second again"));

  // Four requests name two scenes, and the repeats must drop out: after the first showing only
  // "first" is paid, although "first again" was queued ahead of "second".
  watch_one();
  EXPECT_THAT(paid, ElementsAre("first"));
  watch_one();
  ASSERT_TRUE(wait_until([] { return !cutscenes().busy(); }));

  // A scene already seen is neither shown nor paid, so paid and list stay at two entries each.
  cutscenes().Show(scene(0), pay("seen"));
  EXPECT_FALSE(cutscenes().busy());
  EXPECT_THAT(paid, ElementsAre("first", "second"));
  EXPECT_THAT(cutscenes().list, ElementsAre(scene(0), scene(1)));
}

TEST_F(PlaybackTest, ASceneWithoutATemplateOrAStartPaysAndHandsTheGameBack) {
  // The second is one of the cast, a template that nothing starts.
  for (const std::string name : {"cutscene_unmade", "cast/lark"}) {
    // Each name gets its own game, while paid belongs to the fixture and collects the results of
    // both rounds.
    start();
    data_cutscene_element unmade;
    unmade.name = name;
    int warnings = 0;
    const engine::LogCapture log([&](engine::LogLevel level, auto) { warnings += level == engine::LogLevel::warning; });

    cutscenes().Show(&unmade, pay(name));
    ASSERT_TRUE(wait_until([] { return !cutscenes().busy(); })) << name;
    EXPECT_FALSE(on_show()) << name;
    // The cast member must not stay behind in the scene after its template turned out to have no
    // start.
    EXPECT_EQ(engine::world().scene().find("lark"), nullptr) << name;
    EXPECT_GT(warnings, 0) << name;
    quit();
  }
  EXPECT_THAT(paid, ElementsAre("cutscene_unmade", "cast/lark"));
}

TEST_F(PlaybackTest, TheSeenListKeepsRepeatsDropsStrangersAndIsLeftOutWhenEmpty) {
  start();
  // Returns what Save writes under "cutscene" into an empty document. The second use also shows
  // that Load replaces the list, since none of the three entries from the first use remain.
  const auto saved_after_loading = [](std::string_view text) {
    engine::Json save;
    cutscenes().Load(engine::Json::parse(text).value());
    cutscenes().Save(save);
    return save["cutscene"];
  };
  EXPECT_EQ(saved_after_loading(R"({"cutscene": ["01", "gone", "00", "01"]})").compact_text(), R"(["01","00","01"])");
  EXPECT_FALSE(saved_after_loading(R"({"cutscene": ["gone"]})").exists());
}

TEST_F(PlaybackTest, TheSeasonEndingHoldsTheSkyOnlyWhileItPlays) {
  start();
  const anim_ambient& sky = *anim::ins->ambient;
  cutscenes().Show(data::ins->cutscene->Get_element("s2ending", false), {});
  // The lock comes some way into the scene, so the test waits for it before reading the raised
  // speed; at the end both the lock and the speed must be back to normal.
  ASSERT_TRUE(wait_until([&] { return sky.lockState() != anim_ambient::LockState::off; }, 120));
  EXPECT_GT(sky.myAnim->speed, 1);
  ASSERT_TRUE(wait_until([] { return !cutscenes().busy(); }, 300));
  EXPECT_EQ(sky.lockState(), anim_ambient::LockState::off);
  EXPECT_EQ(sky.myAnim->speed, 1);
}

}  // namespace
}  // namespace reeflark
