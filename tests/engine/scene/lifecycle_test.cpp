/*
 * Checks the order in which the engine calls a component's hooks, and how nodes, templates and
 * services behave around them. A Recorder appends its node's name and the hook's name to a list
 * kept as a service of the world. Lifecycle::steps() takes that list and leaves it empty, so an
 * expectation covers what happened since the last call. The last test builds a World of its own
 * and does without the fixture.
 */
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Steps = std::vector<std::string>;

// Writes "a wake", "a start" and so on for a node named a. The fields and grow() are there for the
// template tests, which reach them by name.
class Recorder : public Component {
 public:
  float size = 0;
  Handle<Node> partner;

  void wake() override { note("wake"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void late_update() override { note("late"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
  void grow(float by) { size += by; }

 private:
  // The name is read at the moment of the hook, on_destroy included, so the node must still be
  // there when its component is destroyed.
  void note(const std::string& step) const { service<Steps>().push_back(node().name + ' ' + step); }
};

ENGINE_COMPONENT(Recorder) {
  type.field("size", &Recorder::size).field("partner", &Recorder::partner).method("grow", &Recorder::grow);
}

class Lifecycle : public EngineTest {
 protected:
  // Clears as it reads: a test can also call it bare, to drop steps that are not its subject.
  static Steps steps() { return std::exchange(service<Steps>(), {}); }
};

TEST_F(Lifecycle, AllWakesOfASceneComeBeforeAnyStart) {
  world.load_scene([](Node& scene) {
    scene.add_child("a").add<Recorder>();
    scene.add_child("b").add<Recorder>();
    // Added inactive, so it must leave no step at all, not even a wake.
    scene.add_child("hidden", false).add<Recorder>();
    // Still empty inside the builder: the wakes come once it has returned, so b is already there
    // when a wakes.
    EXPECT_TRUE(steps().empty());
  });
  frames();
  EXPECT_THAT(steps(), ElementsAre("a wake", "a enable", "b wake", "b enable", "a start", "b start", "a update",
                                   "b update", "a late", "b late"));
}

TEST_F(Lifecycle, AParentsFlagReachesItsChildrenAtOnceAndStartRunsOnlyOnce) {
  Node& parent = world.scene().add_child("parent");
  parent.add_child("a").add<Recorder>();
  frames();
  steps();
  parent.set_active(false);
  frames();
  parent.set_active(true);
  frames();
  // The frame spent inactive adds no update, and the second enabling brings no second start.
  EXPECT_THAT(steps(), ElementsAre("a disable", "a enable", "a update", "a late"));
}

// Rests after every update of its own.
class Sleeper : public Component {
 public:
  int updates = 0;
  void update() override {
    ++updates;
    rest();
  }
  void wake_up() { stop_resting(); }
};

TEST_F(Lifecycle, AComponentAtRestIsLeftOutUntilItWakesOrIsEnabledAgainAndIsNeverVisitedTwice) {
  Sleeper& sleeper = world.scene().add_child("sleeper").add<Sleeper>();
  const auto wake = [&] { sleeper.wake_up(); };
  const auto enable = [&] { sleeper.set_enabled(true); };
  const auto disable = [&] { sleeper.set_enabled(false); };
  // The cases share one sleeper and depend on their order: {disable, wake} leaves it disabled,
  // with 0 updates in 3 frames, and the next case has to enable it again. There, enabling followed
  // by two wakes still gives a single update.
  const struct {
    std::vector<std::function<void()>> first;
    int frames, updates;
  } cases[] = {
      {{}, 3, 1},     {{wake}, 3, 1}, {{disable, enable}, 3, 1}, {{disable, wake}, 3, 0}, {{enable, wake, wake}, 3, 1},
      {{wake}, 1, 1}, {{wake}, 2, 1},  // woken again before the frame dropped it
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    for (const auto& step : cases[i].first) step();
    const int before = sleeper.updates;
    frames(cases[i].frames);
    EXPECT_EQ(sleeper.updates - before, cases[i].updates) << "case " << i;
  }
}

TEST_F(Lifecycle, DestructionWaitsForTheFramesEndAndEmptiesHandles) {
  Node& parent = world.scene().add_child("parent");
  const Handle<Recorder> recorder = parent.add_child("a").add<Recorder>();
  recorder->node().destroy();
  parent.destroy();
  // Child and parent are both marked by now, yet the handle holds until the frame ends: the
  // component still starts and updates, and is then disabled and destroyed once, not twice.
  EXPECT_TRUE(recorder);
  frames();
  EXPECT_FALSE(recorder);
  EXPECT_THAT(steps(), ElementsAre("a wake", "a enable", "a start", "a update", "a late", "a disable", "a destroy"));
}

TEST_F(Lifecycle, TransformsGoBothWaysThroughTurnedAndFlattenedParents) {
  Node& parent = world.scene().add_child("parent");
  parent.position = {1, 2, 3};
  parent.euler = {20, 90, -35};
  parent.scale = {2, 2, 2};
  Node& child = parent.add_child("child");
  child.set_world_position({4, 5, 6});
  child.set_world_euler({10, 20, 30});
  EXPECT_LT(glm::distance(Vec3(child.world_matrix()[3]), Vec3(4, 5, 6)), 1e-4);
  EXPECT_LT(glm::distance(child.world_euler(), Vec3(10, 20, 30)), 1e-2);

  // A scale of zero cannot be undone, so the child lands on its parent whatever position is asked
  // for. The exact comparison would also fail on a NaN.
  parent.scale = Vec3(0);
  child.set_world_position({7, 8, 9});
  EXPECT_EQ(child.world_position(), parent.position);
}

TEST_F(Lifecycle, TransformsFollowEveryTurnAsANodeNewlyTurnedSoWould) {
  Node& parent = world.scene().add_child("parent");
  parent.position = {1, 2, 3};
  Node& child = parent.add_child("child");
  child.position = {4, -5, 6};
  child.euler = {0, 45, 0};
  // Back and forth, through no turn at all, and back to an angle already seen.
  const std::vector<Vec3> turns{{20, 90, -35}, {0, 0, 0}, {20, 90, -35}, {20, 90, -34}, {-60, 10, 5}, {20, 90, -35}};
  for (size_t i = 0; i < turns.size(); ++i) {
    parent.euler = turns[i];
    // On odd turns the child turns too, from 45 to 75, 105 and 135; on even ones it has to follow
    // its parent with no change of its own.
    if (i % 2 == 1) child.euler.y += 30;
    // The fresh pair gets the same values but has no earlier turn behind it, so a result left over
    // from one shows up as a difference. The comparisons are exact, with no room for rounding that
    // builds up.
    Node& fresh_parent = world.scene().add_child(fmt::format("fresh {}", i));
    fresh_parent.position = parent.position;
    fresh_parent.euler = parent.euler;
    Node& fresh = fresh_parent.add_child("child");
    fresh.position = child.position;
    fresh.euler = child.euler;

    EXPECT_EQ(child.world_position(), fresh.world_position()) << "turn " << i;
    EXPECT_EQ(child.world_matrix(), fresh.world_matrix()) << "turn " << i;
    EXPECT_EQ(child.world_euler(), fresh.world_euler()) << "turn " << i;
    EXPECT_EQ(child.to_local({7, 8, 9}), fresh.to_local({7, 8, 9})) << "turn " << i;
    EXPECT_EQ(parent.rotation(), glm::mat3(rotation_matrix(parent.euler))) << "turn " << i;
  }
}

// Size 5 replaces the base's 1 and reaches the Recorder through "$size"; growing by 2 then gives
// 7. A null drops the inherited child, which leaves one. The wake and enable are recorded before
// any frame has run.
TEST_F(Lifecycle, ATemplateExtendsAnotherAndIsAwakeWhenItIsHandedOver) {
  write_content("base.json", R"({"params": {"size": 1}, "components": {"Recorder": {"size": "$size", "partner": "b"}},
                                 "children": {"b": {"position": [1, 2, 3]}, "unwanted": {}}})");
  write_content("a.json", R"({"extends": "base", "params": {"size": 5}, "children": {"unwanted": null}})");
  Node& made = instantiate_required("a", world.scene());
  EXPECT_THAT(steps(), ElementsAre("a wake", "a enable"));
  EXPECT_EQ(made.children().size(), 1U);
  EXPECT_EQ(made.get<Recorder>()->partner->position, Vec3(1, 2, 3));
  EXPECT_TRUE(send(made, "grow", 2));
  EXPECT_EQ(made.get<Recorder>()->size, 7);
}

TEST_F(Lifecycle, ABrokenTemplateNamesItsFaultAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"components": {"Recorder": {"size": "big"}}})", "Recorder: size: expected a number"},
      {R"({"components": {"Recorder": {"partner": "nobody"}}})", "partner: expected the path of a node"},
      {R"({"children": {"b": {"components": {"Nothing": {}}}}})", "b: Nothing: no such component"},
      {R"({"extends": "broken"})", "extends itself"},
      {R"({"extends": "../outside"})", "no such file"},
      {"{", "parse error"},
  };
  for (const auto& [text, reason] : cases) {
    write_content("broken.json", text);
    std::string warning;
    const LogCapture capture([&](LogLevel, std::string_view line) { warning = line; });
    EXPECT_EQ(instantiate("broken", world.scene()), nullptr);
    EXPECT_THAT(warning, testing::AllOf(HasSubstr("broken.json"), HasSubstr(reason)));
    frames();
    // The next case writes other text under the same name, so what was read for this one has to go
    // first.
    content().unload_unused();
  }
  EXPECT_TRUE(steps().empty());
  EXPECT_TRUE(world.scene().children().empty());
}

// Each of these asks, as it ends, which of the three are still there.
template <int N>
struct Survey {
  std::vector<std::string>* seen;
  ~Survey() {
    seen->push_back(fmt::format("{} sees {}{}{}", N, world().find_service<Survey<0>>() ? "0" : "",
                                world().find_service<Survey<1>>() ? "1" : "",
                                world().find_service<Survey<2>>() ? "2" : ""));
  }
};

// Provided in the order 0, 1, 0, 2 and ended from the back: 2 still sees 0 and 1, the later 0 sees
// the earlier one, 1 sees that 0, and the first sees nothing. None finds itself while it ends.
TEST(Services, AreFoundByTypeFirstComeFirstFoundAndEndInReverse) {
  std::vector<std::string> seen;
  {
    World world;
    Survey<0>& first = world.provide<Survey<0>>(&seen);
    world.provide<Survey<1>>(&seen);
    world.provide<Survey<0>>(&seen);
    world.provide<Survey<2>>(&seen);
    EXPECT_EQ(world.find_service<Survey<0>>(), &first);
    // find_service gives null for a type that is not there, while service makes one, which later
    // lookups find.
    EXPECT_EQ(world.find_service<Steps>(), nullptr);
    EXPECT_EQ(&world.service<Steps>(), world.find_service<Steps>());
  }
  EXPECT_THAT(seen, ElementsAre("2 sees 01", "0 sees 01", "1 sees 0", "0 sees "));
}

}  // namespace
}  // namespace engine
