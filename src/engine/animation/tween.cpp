/*
 * Runs timed changes to a node through a component added on first use, which holds one slot for
 * each kind and disables itself when no slot is filled. The public functions pack start and goal
 * into a step closure, and tween() advances the clocks and calls it with the eased progress.
 * Position, rotation and scale steps set the value outright, whereas shake and punch add an offset
 * on top of it. The closures hold the node by reference, so they must not outlive it.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/world.h"

namespace engine {
namespace {

enum Kind { kPosition, kRotation, kScale, kShake, kPunch, kKindCount };

// Runs the tweens of its node, one of each kind.
class Tweener : public Component {
 public:
  // `step` is given the eased progress; its last call has exactly 1.
  void run(Kind kind, TweenTiming timing, std::function<void(float)> step) {
    // A running shake or punch has to withdraw its offset first, as the new closure knows nothing
    // of it and the node would stay displaced.
    stop(kind);
    running_[kind] = {std::move(timing), std::move(step)};
    set_enabled(true);
  }

  void stop(Kind kind) {
    const Running stopped = std::exchange(running_[kind], {});
    // These two must take back what they have added.
    if (stopped.step && (kind == kShake || kind == kPunch)) stopped.step(1);
  }

  void tween() override {
    for (Running& running : running_) {
      if (!running.step) continue;
      running.elapsed += delta_time();
      // A tween of zero seconds ends on its first pass, so the division below never sees zero.
      const bool ended = running.elapsed >= running.timing.seconds;
      running.step(ended ? 1 : ease(running.timing.ease, running.elapsed / running.timing.seconds));
      if (!ended) continue;
      // The slot is emptied before the callback runs, so a tween of the same kind started by it is
      // not wiped out.
      if (const auto done = std::exchange(running, {}).timing.done) done();
    }
    // Checked after the callbacks, so that a tween started by one keeps the component enabled.
    if (std::ranges::none_of(running_, [](const Running& running) { return bool(running.step); })) set_enabled(false);
  }

 private:
  struct Running {
    TweenTiming timing;
    std::function<void(float)> step;
    float elapsed = 0;
  };

  std::array<Running, kKindCount> running_;
};

void run(Node& node, Kind kind, TweenTiming timing, std::function<void(float)> step) {
  node.get_or_add<Tweener>().run(kind, std::move(timing), std::move(step));
}

// Lays a changing offset over a value that others may move too.
std::function<void(float)> overlay(Vec3& value, std::function<Vec3(float)> offset_at) {
  return [&value, offset_at = std::move(offset_at), applied = Vec3(0)](float t) mutable {
    // The fade makes the last offset zero, so that call only takes back what was applied before.
    const Vec3 offset = offset_at(t) * (1 - t);
    // Adding just the difference keeps whatever others did to the value in between.
    value += offset - std::exchange(applied, offset);
  };
}

}  // namespace

void tween_position(Node& node, Vec3 world_position, TweenTiming timing) {
  run(node, kPosition, std::move(timing), [&node, from = node.world_position(), world_position](float t) {
    node.set_world_position(glm::mix(from, world_position, t));
  });
}

void tween_rotation(Node& node, Vec3 world_euler, TweenTiming timing) {
  Vec3 turn = world_euler - node.world_euler();
  // Brings each turn within -180 to 180: from 350 to 10 the difference of -340 becomes 20. The
  // step then counts back from the goal, so it ends on exactly the angles asked for.
  for (int axis = 0; axis < 3; ++axis) turn[axis] = std::remainder(turn[axis], 360.0F);
  run(node, kRotation, std::move(timing),
      [&node, turn, world_euler](float t) { node.set_world_euler(world_euler - turn * (1 - t)); });
}

void tween_scale(Node& node, Vec3 scale, TweenTiming timing) {
  run(node, kScale, std::move(timing),
      [&node, from = node.scale, scale](float t) { node.scale = glm::mix(from, scale, t); });
}

void shake_position(Node& node, Vec3 amount, float seconds, std::function<void()> done) {
  run(node, kShake, {seconds, Ease::linear, std::move(done)}, overlay(node.position, [amount](float) {
        Random& random = world().visual_random;
        return amount * Vec3{random.range(-1.0F, 1.0F), random.range(-1.0F, 1.0F), random.range(-1.0F, 1.0F)};
      }));
}

void punch_rotation(Node& node, Vec3 degrees, float seconds, std::function<void()> done) {
  constexpr float kSwings = 4;
  run(node, kPunch, {seconds, Ease::linear, std::move(done)}, overlay(node.euler, [degrees](float t) {
        const float left = 1 - t;
        // With the fade in overlay() the swing dies away as the fourth power of the time left: at
        // t = 1/16, a quarter of the first swing, about 0.77 of the angle is applied.
        return degrees * left * left * left * std::sin(2 * kPi * kSwings * t);
      }));
}

void stop_tweens(Node& node) {
  Tweener* tweener = node.get<Tweener>();
  for (int kind = 0; tweener && kind < kKindCount; ++kind) tweener->stop(static_cast<Kind>(kind));
}

}  // namespace engine
