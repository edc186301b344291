#include "playtest/autoplay/finger.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/widgets/scroll_view.h"

namespace reeflark::playtest {
namespace {

constexpr int kFinger = 0;
constexpr int kMostSwipes = 12;
constexpr double kLongestAppearance = 1.5;

void queue_tap(engine::Vec2 point) {
  engine::input().press(kFinger, point);
  engine::input().release(kFinger, point);
}

}  // namespace

// A tap that fell due during the last frame is made up for, but no older one.
void Finger::count_tap() {
  const double last_frame = playtest_.elapsed() - playtest_.options.step * 0.999;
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

void Finger::wait(double seconds) { playtest_.wait(std::max<double>(seconds, playtest_.options.step)); }

bool Finger::swipe_toward(engine::Node& target) {
  constexpr float kShortestSwipe = 30;
  constexpr float kLongestSwipe = 120;
  const auto* list = target.get_in_parents<engine::ScrollView>();
  const auto from = list ? engine::input().aim_at(list->node()) : std::nullopt;
  const auto row = engine::input().aim_at(target);
  if (!from || !row || !reach(list->node())) return false;

  const float gap = from->y - row->y;
  const float length = std::copysign(std::clamp(std::abs(gap), kShortestSwipe, kLongestSwipe), gap);
  rest();
  count_tap();
  press(playtest_, *from);
  move(playtest_, *from + engine::Vec2(0, length / 2));
  move(playtest_, *from + engine::Vec2(0, length));
  wait(0.3);  // so that the list does not coast
  release(playtest_);
  return true;
}

std::optional<engine::Vec2> Finger::find(std::string_view path_end) {
  for (int swipe = 0; swipe <= kMostSwipes; ++swipe) {
    const std::vector<engine::Node*> nodes = nodes_named(path_end);
    for (const engine::Node* node : nodes) {
      if (const auto point = reach(*node)) return point;
    }
    if (nodes.empty() || !swipe_toward(*nodes.front())) break;
  }
  return std::nullopt;
}

bool Finger::touch(std::string_view path_end) {
  rest();
  const auto point = find(path_end);
  if (point) tap(*point);
  return point.has_value();
}

bool Finger::touch_when_shown(std::string_view path_end) {
  playtest_.wait_until([&] { return reach(path_end).has_value(); }, kLongestAppearance);
  return touch(path_end);
}

}  // namespace reeflark::playtest
