/*
 * Runs an animator on controllers written as JSON and checks its states, events, hooks and pose
 * after a given number of frames. The fixture puts a recorder and the animator on one node, with
 * an arm two levels below for clips to move. A test loads a controller, sets triggers and
 * parameters, then steps frames, since the checks rely on the frames to act on them. Clip events
 * and state hooks reach the recorder by its registered names, and it notes the calls in order.
 */
#include "engine/animation/animator.h"

#include "engine/scene/registry.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ClipRecorder : public StateHook {
 public:
  std::vector<std::string> calls;
  // The resting value that the pose test expects back once no clip drives the field.
  float level = 7;

  void note(std::string text) { calls.push_back(std::move(text)); }
  // Stops the animator from inside one of its own events; it needs an Animator on the same node.
  void hold() { node().get<Animator>()->speed = 0; }
  void on_state_enter(Animator&, const StateInfo& state) override { note("enter " + std::string(state.name)); }
  void on_state_exit(Animator&, const StateInfo& state) override { note("exit " + std::string(state.name)); }
};

// Controllers refer to these names as text, in events, in hooks and in ":ClipRecorder.level", so
// renaming one here breaks the JSON below.
ENGINE_COMPONENT(ClipRecorder) {
  type.field("level", &ClipRecorder::level).method("note", &ClipRecorder::note).method("hold", &ClipRecorder::hold);
}

class AnimatorTest : public EngineTest {
 protected:
  void control(std::string_view text) { animator.set_controller(Json::parse(text).value()); }

  // The members below are made from this node, so it has to be declared before them.
  Node& actor = world.scene().add_child("actor");
  Node& arm = actor.add_child("body").add_child("arm");
  ClipRecorder& recorder = actor.add<ClipRecorder>();
  Animator& animator = actor.add<Animator>();
};

TEST_F(AnimatorTest, TheLastTriggerOfAFrameDecidesTheClipWhoseLengthIsRead) {
  control(R"({"states": {"idle": {"on": "idle", "length": 1}, "cast": {"on": "cast", "length": 3, "speed": 2}}})");
  animator.set_trigger("idle");
  animator.set_trigger("cast");
  frames();
  // A length of 3 played at speed 2 lasts 1.5.
  EXPECT_EQ(animator.clip_length(), 1.5F);

  animator.set_trigger("cast");
  animator.set_trigger("idle");
  frames(3);
  EXPECT_EQ(animator.current_state().name, "idle");
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatUsesIt) {
  control(R"({"triggers": ["fire"], "states": {
    "folded": {"to": {"ready": "power > 2 & !jammed"}}, "ready": {"to": {"firing": "fire"}},
    "firing": {"length": 0.5, "next": "ready"}}})");
  // The folded state has no transition on fire, so the trigger has to stay set until ready can use
  // it.
  animator.set_trigger("fire");
  animator.set_int("power", 3);
  animator.set_bool("jammed", true);
  frames(5);
  EXPECT_EQ(animator.current_state().name, "folded");

  animator.set_bool("jammed", false);
  // Two frames are enough for folded to ready and ready to firing.
  frames(2);
  EXPECT_EQ(animator.current_state().name, "firing");
  frames(20);
  // Staying in ready shows that the one trigger was used up by the first shot.
  EXPECT_EQ(animator.current_state().name, "ready");
}

TEST_F(AnimatorTest, AConditionThatComesTrueLongAfterTheClipHasRunThroughIsStillFollowed) {
  control(R"({"states": {
    "cast": {"length": 0.2, "to": {"reel": "end & bite", "idle": "tired > 1"}},
    "reel": {"to": {"cast": "!bite"}}, "idle": {}}})");
  const auto after = [&](int count) {
    frames(count);
    return std::string(animator.current_state().name);
  };
  EXPECT_EQ(after(20), "cast");
  // The time goes on counting beyond 1 after the clip has run through, so "end" still holds when
  // bite comes true later.
  EXPECT_NEAR(animator.current_state().normalized_time, 20 * kFrame / 0.2F, 1e-4);
  animator.set_bool("bite", true);
  EXPECT_EQ(after(1), "reel");
  EXPECT_EQ(after(20), "reel");
  animator.set_bool("bite", false);
  EXPECT_EQ(after(1), "cast");
  EXPECT_EQ(after(20), "cast");
  animator.set_int("tired", 2);
  EXPECT_EQ(after(20), "idle");

  // bite is false and tired is still 2, so reel gives way to cast and cast to idle, one transition
  // a frame.
  animator.play("reel");
  EXPECT_EQ(after(1), "cast");
  EXPECT_EQ(after(1), "idle");
}

TEST_F(AnimatorTest, NoEventIsLostOnALongFrameOrAtTheLastInstant) {
  control(R"({"states": {
    "once": {"length": 0.2, "events": [[0, "note", "first"], [0.2, "note", "last"]], "next": "round"},
    "round": {"length": 0.1, "loop": true, "events": [[0.05, "note", "lap"]]}}})");
  // The events of "once" sit on its two ends, 0 and 0.2, and a single frame of 0.3 s jumps over
  // both. The three laps are what a frame of 0.3 s holds at 0.1 s each.
  frames(2, 0.3F);
  EXPECT_THAT(recorder.calls, ElementsAre("first", "last", "lap", "lap", "lap"));
}

TEST_F(AnimatorTest, AnEventThatPausesHoldsBackTheLaterOnes) {
  control(R"({"states": {"story": {"length": 1, "events": [[0.1, "hold"], [0.2, "note", "later"]]}}})");
  // The first frame passes both event times, but hold sets the speed to 0 at 0.1, so the event at
  // 0.2 must wait, however many frames follow.
  frames(3, 0.3F);
  EXPECT_TRUE(recorder.calls.empty());
  animator.speed = 1;
  frames();
  EXPECT_THAT(recorder.calls, ElementsAre("later"));
}

TEST_F(AnimatorTest, ATimedTransitionShowsItsNextStateAndTellsTheHooks) {
  control(R"({"states": {"rest": {}}, "layers": {"Attack": {"triggers": ["stop"], "states": {
    "strike": {"hook": "ClipRecorder", "to": {"stopped": {"when": "stop", "duration": 0.2}}},
    "stopped": {"hook": "ClipRecorder"}}}}})");
  const int attack = animator.layer_index("Attack");
  animator.set_trigger("stop");
  // The transition takes 0.2 s. Until it is over, the state being left remains the current one and
  // the new one is the next.
  frames(2);
  EXPECT_EQ(animator.current_state(attack).name, "strike");
  EXPECT_EQ(animator.next_state(attack).name, "stopped");

  frames(6);
  EXPECT_FALSE(animator.in_transition(attack));
  // The new state is entered before the old one is left.
  EXPECT_THAT(recorder.calls, ElementsAre("enter strike", "enter stopped", "exit strike"));
}

TEST_F(AnimatorTest, LayersAddToTheRestingPoseAndLeaveOtherAxesAlone) {
  arm.position = {1, 10, 0};
  arm.scale = Vec3(2);
  control(R"({"states": {
      "up": {"clip": {"arm:position.y": [[0, 0], [1, 4, "linear"]], "arm:scale": 3, "body:active": false,
                      ":ClipRecorder.level": 1}},
      "rest": {"on": "rest"}},
    "layers": {"extra": {"states": {"pull": {"clip": {"arm,tail?:position.y": {"keys": 100, "by": "pull"}}}}}}})");
  animator.set_float("pull", 0.5F);
  frames(1, 0.25F);
  // After a quarter of a second the line from 0 to 4 gives 1, and 100 weighted by a pull of 0.5
  // gives 50: 10 + 1 + 50 = 61. Scale multiplies instead, 2 * 3 = 6.
  EXPECT_EQ(arm.position, Vec3(1, 61, 0));
  EXPECT_EQ(arm.scale, Vec3(6));
  // The clip switches off the body; the arm is inactive because its parent is.
  EXPECT_FALSE(arm.active());
  EXPECT_EQ(recorder.level, 1);

  // A change made from outside to an axis that no clip drives must survive, while y goes back to
  // its resting 10.
  arm.position.x = 5;
  animator.set_float("pull", 0);
  animator.set_trigger("rest");
  frames();
  EXPECT_EQ(arm.position, Vec3(5, 10, 0));
  EXPECT_TRUE(arm.active());
  EXPECT_EQ(recorder.level, 7);
}

TEST_F(AnimatorTest, BrokenControllersAreRefused) {
  // In turn: no states, an unknown next state, an unknown property, keys that go back in time, an
  // unknown operator, and an event at 2 in a clip of length 1.
  for (const char* text : {R"({"states": {}})", R"({"states": {"a": {"next": "nowhere"}}})",
                           R"({"states": {"a": {"clip": {"arm:colour": 1}}}})",
                           R"({"states": {"a": {"clip": {"arm:scale": [[1, 0], [0, 1]]}}}})",
                           R"({"states": {"a": {"to": {"a": "x ~ 1"}}}})",
                           R"({"states": {"a": {"length": 1, "events": [[2, "note"]]}}})"}) {
    EXPECT_THROW(control(text), ContentError) << text;
  }
}

}  // namespace
}  // namespace engine
