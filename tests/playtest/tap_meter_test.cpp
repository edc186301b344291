/*
 * Feeds a TapMeter ten seconds of frames for each listed run and compares its busiest second with
 * the figure listed beside it.
 */
#include "playtest/autoplay/tap_meter.h"

#include <gtest/gtest.h>

#include <vector>

namespace reeflark::playtest {
namespace {

struct Pace {
  double step;
  std::vector<size_t> presses;  // of each frame, repeated over ten seconds
  int most_in_a_second;
};

TEST(TapMeter, CountsTheBusiestSecond) {
  for (const Pace& run : {Pace{0.2, {1}, 5}, Pace{0.2, {2}, 10}, Pace{0.2, {5, 0, 0, 0, 0}, 5}, Pace{0.2, {1, 1, 0}, 4},
                          Pace{0.1, {1, 0}, 5}, Pace{0.25, {3, 0, 0, 0}, 3}, Pace{0.2, {0}, 0}}) {
    TapMeter meter(run.step);
    int frame = 0;
    // Each frame is counted at its end. At 0.2 a second holds five frames, so 1, 1, 0 gives at
    // best 1, 1, 0, 1, 1, which is 4.
    for (; frame * run.step < 10; ++frame) meter.count((frame + 1) * run.step, run.presses[frame % run.presses.size()]);
    EXPECT_EQ(meter.most_in_a_second(), run.most_in_a_second) << run.step << " " << run.presses.size();
  }
}

}  // namespace
}  // namespace reeflark::playtest
