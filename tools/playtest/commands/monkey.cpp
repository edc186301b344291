/*
 * Plays at random for a number of seconds: each act throws the dice for one gesture, carries it
 * out and waits up to 0.4 seconds. The dice start from the launch seed, so the same seed gives the
 * same throws.
 */
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "playtest/command.h"
#include "playtest/hand.h"

namespace reeflark::playtest {
namespace {

// Touches whatever it finds, with no idea of what it is doing. Its dice are its own, so the rules' are undisturbed.
class Monkey {
 public:
  explicit Monkey(Playtest& playtest) : playtest_(playtest), dice_(playtest.options.launch.seed) {}

  void act() {
    // Out of 100: 55 taps on a control, 20 taps anywhere, 8 long presses, 8 drags and 9 back keys.
    const int whim = dice_.range(0, 100);
    if (whim < 55) {
      tap(playtest_, any_control());
    } else if (whim < 75) {
      tap(playtest_, anywhere());
    } else if (whim < 83) {
      press(playtest_, any_control());
      playtest_.wait(dice_.range(0.2F, 1.5F));
      release(playtest_);
    } else if (whim < 91) {
      press(playtest_, anywhere());
      move(playtest_, anywhere());
      move(playtest_, anywhere());
      release(playtest_);
    } else {
      press_key(playtest_, engine::Input::kBackKey);
    }
    // Withdraws any request to quit that the gesture raised, so that the run can go on.
    engine::device().quit_requested = false;
    playtest_.wait(dice_.range(0.0F, 0.4F));
  }

 private:
  engine::Vec2 anywhere() {
    return engine::Vec2(engine::device().screen_size) * engine::Vec2{dice_.value(), dice_.value()};
  }

  engine::Vec2 any_control() {
    // Gathered anew each time, since the last gesture may have changed the screen. The index
    // relies on range leaving out its upper bound.
    const std::vector<Control> controls = reachable_controls();
    return controls.empty() ? anywhere() : controls[dice_.range(0, static_cast<int>(controls.size()))].point;
  }

  Playtest& playtest_;
  engine::Random dice_;
};

const Command monkey("monkey", [](Playtest& playtest, Arguments& arguments) {
  const double end = playtest.elapsed() + arguments.number();
  for (Monkey player(playtest); playtest.elapsed() < end;) player.act();
});

}  // namespace
}  // namespace reeflark::playtest
