/*
 * Checks when the engine resumes a component's coroutines, and what ends them. The fixture's
 * coroutines add to `counted` at known points, so its value after some frames tells how far they
 * have got. The expected counts fit a default frame of 1/30 second.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

class Routines : public EngineTest {
 protected:
  Routine count(Wait wait) {
    while (true) {
      ++counted;
      co_await wait;
    }
  }

  Routine count_after(double delay) {
    co_await seconds(delay);
    ++counted;
  }

  Routine count_twice_then_ten() {
    co_await count_after(1);
    co_await owner.start_routine(count_after(1));
    counted += 10;
  }

  // The unnamed pointer lives in the coroutine's own state, so its count falls back to 1 when that
  // is freed.
  Routine stop_self(std::shared_ptr<int> /*held*/) {
    owner.stop_routines();
    ++counted;
    co_await next_frame();
    ++counted;
  }

  Component& owner = world.scene().add_child("owner").add<Component>();
  int counted = 0;
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndThenOneInEachFrame) {
  for (const Wait& wait : {next_frame(), seconds(0), end_of_frame()}) {
    counted = 0;
    RoutineHandle running = owner.start_routine(count(wait));
    EXPECT_EQ(counted, 1);
    frames(3);
    running.stop();
    frames();
    EXPECT_EQ(counted, 4);
  }
}

TEST_F(Routines, SecondsAreScaledAndAFrameIsCapped) {
  world.time.scale = 2;
  owner.start_routine(count_after(1));
  // At twice the speed a second takes 15 frames of 1/30, so 14 are not enough.
  frames(14);
  EXPECT_EQ(counted, 0);
  frames();
  EXPECT_EQ(counted, 1);

  owner.start_routine(count_after(1));
  frames(1, 100);
  EXPECT_EQ(counted, 1);
}

TEST_F(Routines, OneWaitsForAnother) {
  const RoutineHandle running = owner.start_routine(count_twice_then_ten());
  frames(59);
  EXPECT_EQ(counted, 1);
  frames(2);
  EXPECT_EQ(counted, 12);
  EXPECT_FALSE(running.running());
}

TEST_F(Routines, OneThatStopsItselfFinishesItsStepAndIsThenFreed) {
  const auto held = std::make_shared<int>();
  owner.start_routine(stop_self(held));
  frames(2);
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Routines, TheyEndWhenTheirNodeBecomesInactive) {
  owner.start_routine(count_twice_then_ten());
  owner.node().set_active(false);
  // Started on an inactive node, it may not run even its first step.
  owner.start_routine(count(next_frame()));
  owner.node().set_active(true);
  frames(90);
  EXPECT_EQ(counted, 0);
}

}  // namespace
}  // namespace engine
