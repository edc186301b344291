/*
 * Finds nodes by the end of their path, picks a point where a press gets through to them, and
 * moves one simulated finger there. Searches walk the active tree from the world's root, and a
 * node counts as reachable only if the engine's hit test at that point agrees. The finger and key
 * calls change the input state and then run a frame of the playtest, so the game sees a press and
 * its release in different frames. Where the finger rests is kept by the engine's input, and
 * release() reads it back from there.
 */
#include "playtest/hand.h"

#include <fmt/core.h>

#include <cstdio>

#include "engine/input/input.h"

namespace reeflark::playtest {
namespace {

constexpr int kFinger = 0;

template <class Visit>
void each_active(engine::Node& node, const Visit& visit) {
  // Returning here leaves out the whole subtree, so a child of an inactive node is not visited
  // even if its own flag is on.
  if (!node.active_self() || node.doomed()) return;
  visit(node);
  for (engine::Node* child : node.children()) each_active(*child, visit);
}

// The names before the last may skip the rows and columns in between: "win_shop/daily".
bool path_ends_with(const engine::Node* node, std::string_view end) {
  if (!node || !end.ends_with(node->name)) return false;
  end.remove_suffix(node->name.size());
  // The name must use up the text or start right after a slash: "my_daily" against a node called
  // "daily" leaves "my_", which does not match.
  if (end.empty() || end.back() != '/') return end.empty();
  end.remove_suffix(1);
  for (const engine::Node* above = node->parent(); above; above = above->parent()) {
    if (path_ends_with(above, end)) return true;
  }
  return false;
}

bool press_reaches(const engine::Node& node, engine::Vec2 point) {
  const engine::Vec2 screen = engine::device().screen_size;
  // The far edges are outside: on a screen 540 wide, x may be 0 but not 540.
  if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y) return false;
  const engine::Node* under = engine::input().hit(point);
  // A hit on a child counts, and so does a hit elsewhere whose press the engine hands to this
  // node.
  return under && (under->is_within(node) || engine::input().press_target(point) == &node);
}

// For a surface such as the sea or a backdrop, whose middle may be covered while much of it is free.
std::optional<engine::Vec2> any_free_point(const engine::Node& node) {
  const engine::Vec2 screen = engine::device().screen_size;
  // Shares of the screen, y from the bottom: at 540 by 960 the first try is (270, 259.2). A node
  // that no try hits costs 32 hit tests.
  for (const float y : {0.27F, 0.4F, 0.55F, 0.68F, 0.8F, 0.16F, 0.97F, 0.02F}) {
    for (const float x : {0.5F, 0.3F, 0.7F, 0.02F}) {
      const engine::Vec2 point = screen * engine::Vec2(x, y);
      // Stricter than press_reaches(): the node itself must be hit, not a child of it.
      if (engine::input().hit(point) == &node) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<engine::Node*> nodes_named(std::string_view path_end) {
  std::vector<engine::Node*> found;
  each_active(engine::world().root(), [&](engine::Node& node) {
    if (path_ends_with(&node, path_end)) found.push_back(&node);
  });
  return found;
}

std::optional<engine::Vec2> reach_middle(const engine::Node& node) {
  const std::optional<engine::Vec2> middle = engine::input().aim_at(node);
  return middle && press_reaches(node, *middle) ? middle : std::nullopt;
}

std::optional<engine::Vec2> reach(const engine::Node& node) {
  const std::optional<engine::Vec2> middle = reach_middle(node);
  return middle ? middle : any_free_point(node);
}

std::optional<engine::Vec2> reach(std::string_view path_end) {
  for (const engine::Node* node : nodes_named(path_end)) {
    // A covered node does not end the search, as another of the same name may be free.
    if (const auto point = reach(*node)) return point;
  }
  return std::nullopt;
}

std::vector<Control> reachable_controls() {
  std::vector<Control> controls;
  each_active(engine::world().root(), [&](engine::Node& node) {
    if (!node.get<engine::PointerHandler>()) return;
    const std::optional<engine::Vec2> point = reach(node);
    // reach() is content with a point on a child, which may take the press itself; such a point
    // does not make this node a control.
    if (point && engine::input().press_target(*point) == &node) controls.push_back({&node, *point});
  });
  return controls;
}

engine::Vec2 locate(std::string_view target) {
  engine::Vec2 pixel;
  // Two numbers make it a pixel, which is returned without a hit test; other text is looked up as
  // a path. The copy gives sscanf the terminating null that a string_view need not have.
  if (std::sscanf(std::string(target).c_str(), "%f,%f", &pixel.x, &pixel.y) == 2) {
    return {pixel.x, static_cast<float>(engine::device().screen_size.y) - pixel.y};
  }
  if (const auto point = reach(target)) return *point;

  // From here on only the reason for the failure is sought, and the first node found speaks for
  // all of that name.
  const std::vector<engine::Node*> nodes = nodes_named(target);
  if (nodes.empty()) throw Failure(fmt::format("nothing called {} is shown", target));
  const std::optional<engine::Vec2> middle = engine::input().aim_at(*nodes.front());
  const engine::Node* cover = middle ? engine::input().hit(*middle) : nullptr;
  if (cover) throw Failure(fmt::format("{} is covered by {}", nodes.front()->path(), cover->path()));
  throw Failure(fmt::format("no touch reaches {}", nodes.front()->path()));
}

std::string describe_point(engine::Vec2 point) {
  // The reverse of the flip in locate(), so the text can be used as a target again, to the nearest
  // whole pixel.
  return fmt::format("{:.0f},{:.0f}", point.x, static_cast<float>(engine::device().screen_size.y) - point.y);
}

void press(Playtest& playtest, engine::Vec2 point) {
  engine::input().press(kFinger, point);
  playtest.frame();
}

void move(Playtest& playtest, engine::Vec2 point) {
  engine::input().move(kFinger, point);
  playtest.frame();
}

void release(Playtest& playtest) {
  const engine::Pointer* finger = engine::input().held(kFinger);
  if (!finger) throw Failure("nothing is pressed");
  // Lifts the finger where the last press or move left it.
  engine::input().release(kFinger, finger->position);
  playtest.frame();
}

void tap(Playtest& playtest, engine::Vec2 point) {
  press(playtest, point);
  release(playtest);
}

void press_key(Playtest& playtest, std::string_view name) {
  engine::input().press_key(std::string(name));
  playtest.frame();
}

}  // namespace reeflark::playtest
