/*
 * Turns touches on named controls into input for the engine, at a limited tapping rate. Every
 * gesture first waits until next_tap_ has come, then moves it forward, so taps, holds and swipes
 * share one allowance. Named touches go through find(), which scrolls a list until the control can
 * be reached, and then tap() the point found.
 */
#include "playtest/autoplay/finger.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"

namespace reeflark::playtest {
namespace {

constexpr int kFinger = 0;
constexpr int kMostSwipes = 12;
constexpr double kLongestAppearance = 1.5;

void queue_tap(engine::Vec2 point) {
  // Runs no frame, so drum() can queue several taps within one.
  engine::input().press(kFinger, point);
  engine::input().release(kFinger, point);
}

std::vector<engine::Node*> controls_named(std::string_view name) {
  const size_t slash = name.find('/');
  if (slash == std::string_view::npos) return nodes_named(name);

  const std::vector<engine::Node*> holders = nodes_named(name.substr(0, slash));
  std::vector<engine::Node*> nodes = nodes_named(name.substr(slash + 1));
  // Keeps a button if any of the holders contains it, since several nodes may bear the same name.
  std::erase_if(nodes, [&](const engine::Node* node) {
    return std::ranges::none_of(holders, [&](const engine::Node* holder) { return node->is_within(*holder); });
  });
  return nodes;
}

}  // namespace

// A tap that fell due during the last frame is made up for, but no older one.
void Finger::count_tap() {
  const double last_frame = playtest_.elapsed() - playtest_.options.step * 0.999;
  // With frames of 0.5 seconds and a long rest before time 10, the next tap falls due at about
  // 9.7, then 9.9, then 10.1, so drum() gets three taps into that frame. Without the lower bound,
  // all the taps missed during the rest would come at once.
  next_tap_ = std::max(next_tap_, last_frame) + 1.0 / kTapsPerSecond;
}

void Finger::rest() {
  while (!rested()) playtest_.frame();
}

void Finger::tap(engine::Vec2 point) {
  rest();
  count_tap();
  queue_tap(point);
  playtest_.frame();
}

void Finger::drum(engine::Vec2 point) {
  for (; rested(); count_tap()) queue_tap(point);
  playtest_.frame();
}

void Finger::hold(engine::Vec2 point, double seconds) {
  rest();
  count_tap();
  press(playtest_, point);
  playtest_.wait(seconds - playtest_.options.step);
  release(playtest_);
}

void Finger::swipe(engine::Vec2 from, engine::Vec2 by) {
  rest();
  count_tap();
  press(playtest_, from);
  move(playtest_, from + by);
  wait(0.3);  // so that nothing coasts
  release(playtest_);
}

// Zero still lasts one step, which loops that call wait(0) rely on to move the game along.
void Finger::wait(double seconds) { playtest_.wait(std::max<double>(seconds, playtest_.options.step)); }

bool Finger::swipe_toward(engine::Node& target) {
  constexpr float kShortestSwipe = 30;
  constexpr float kLongestSwipe = 120;
  const auto* list = target.get_in_parents<engine::ScrollView>();
  const auto from = list ? engine::input().aim_at(list->node()) : std::nullopt;
  const auto from_the_row = from ? engine::screen_to_local(target, *from) : std::nullopt;
  // Without a list that can itself be touched there is nothing to swipe, and find() gives up.
  if (!from_the_row || !reach_middle(list->node())) return false;

  const float gap = from_the_row->y * target.get_in_parents<engine::Canvas>()->pixels_per_unit();
  // A row 400 pixels away gets a swipe of 120, and one 10 away gets 30; the sign keeps the
  // direction. Far rows take several swipes.
  const float length = std::copysign(std::clamp(std::abs(gap), kShortestSwipe, kLongestSwipe), gap);
  swipe(*from, {0, length});
  return true;
}

std::optional<engine::Vec2> Finger::find(std::string_view name) {
  for (int swipes = 0; swipes <= kMostSwipes; ++swipes) {
    const std::vector<engine::Node*> nodes = controls_named(name);
    for (const engine::Node* node : nodes) {
      if (const auto point = reach_middle(*node)) return point;
    }
    // Any reachable node of that name will do, but the swipes head for the first one.
    if (nodes.empty() || !swipe_toward(*nodes.front())) break;
  }
  return std::nullopt;
}

bool Finger::touch(std::string_view name) {
  // Resting before the search keeps the point fresh: unless find() had to swipe, the tap follows
  // without another frame in between.
  rest();
  const auto point = find(name);
  if (point) tap(*point);
  return point.has_value();
}

bool Finger::touch_when_shown(std::string_view name) {
  // Each failed try runs a frame, so the control gets time to appear.
  for (const double end = playtest_.elapsed() + kLongestAppearance; playtest_.elapsed() < end; playtest_.frame()) {
    if (touch(name)) return true;
  }
  return false;
}

}  // namespace reeflark::playtest
