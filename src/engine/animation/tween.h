// One-off moves of a node, started from code. Each runs in the frame's tween phase on scaled time, pauses while its
// node is inactive and ends with it. A new tween of a kind replaces the node's running one of that kind, whose `done`
// is then never called.
#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/base/math.h"

namespace engine {

class Node;

struct TweenTiming {
  float seconds = 1;
  Ease ease = Ease::in_out;
  std::function<void()> done = {};
};

void tween_position(Node& node, Vec3 world_position, TweenTiming timing);
// Each angle takes the shorter way round.
void tween_rotation(Node& node, Vec3 world_euler, TweenTiming timing);
void tween_scale(Node& node, Vec3 scale, TweenTiming timing);

// These two die away and leave the node as it would have been without them, whatever else moves it meanwhile.
void shake_position(Node& node, Vec3 amount, float seconds, std::function<void()> done = {});
void punch_rotation(Node& node, Vec3 degrees, float seconds, std::function<void()> done = {});

void stop_tweens(Node& node);

}  // namespace engine
