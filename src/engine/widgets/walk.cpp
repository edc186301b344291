/*
 * Carries a Placement through a node tree: moved_to multiplies in a child's matrix, then
 * with_widgets folds in opacity, touch and clip. The walks down visit parents first for drawing
 * and last children first for touches, while placement_of climbs to the nearest canvas and works
 * back down. Layout runs before a child's matrix is read, since it may move the child.
 */
#include "engine/widgets/walk.h"

#include <algorithm>
#include <ranges>

#include "engine/widgets/canvas.h"

namespace engine {
namespace {

// How far a node's children may reach beyond it and still be drawn when it has left the clip, in its own units.
constexpr float kOverhang = 48;

glm::mat3 flat_matrix(const Node& node) {
  // Without rotation the matrix is plain scale and shift, so the full one is not built. The
  // numbers go in column by column.
  if (node.euler == Vec3(0)) return {node.scale.x, 0, 0, 0, node.scale.y, 0, node.position.x, node.position.y, 1};
  const Mat4 m = node.local_matrix();
  return {m[0].x, m[0].y, 0, m[1].x, m[1].y, 0, m[3].x, m[3].y, 1};
}

// Adds what the node's own widgets do to it and to all below.
Placement with_widgets(Placement placement, const Rect* rect) {
  if (!rect) return placement;
  for (const Widget* widget : rect->widgets()) {
    if (!widget->enabled()) continue;
    placement.alpha *= widget->opacity();
    placement.touchable &= widget->lets_touches_in();
  }
  // The clip stays an upright box: a turned rect clips to the box around its four corners.
  if (rect->clips) placement.clip = placement.clip.intersection(placement.project(rect->bounds()));
  return placement;
}

Placement moved_to(Placement placement, const Node& child) {
  placement.to_screen *= flat_matrix(child);
  return placement;
}

bool out_of_sight(const Rect* rect, const Placement& placement) {
  // An empty rect says nothing about where its children are, so it never hides them.
  if (!rect || rect->bounds().empty()) return false;
  return placement.project(rect->bounds().grown(kOverhang)).intersection(placement.clip).empty();
}

bool belongs_to_parent(const Node& child) {
  if (!child.active_self()) return false;
  const Rect* rect = Rect::of(child);
  return !rect || !rect->roots_canvas;
}

// Most of a canvas is pictures and texts that take no touch. Asking the flags costs a small part of laying a node out,
// which is what a touch spent on every one of them.
bool holds_touchable(const Node& node) {
  if (const Rect* rect = Rect::of(node); rect && rect->touchable) return true;
  return std::ranges::any_of(node.children(),
                             [](const Node* child) { return belongs_to_parent(*child) && holds_touchable(*child); });
}

}  // namespace

Bounds Placement::project(const Bounds& local) const {
  // All four corners count, since after a turn any of them may be the outermost.
  const Vec2 a = project(local.min), b = project(local.max);
  const Vec2 c = project(Vec2(local.min.x, local.max.y)), d = project(Vec2(local.max.x, local.min.y));
  return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

std::optional<Vec2> Placement::unproject(Vec2 screen_point) const {
  // A matrix with determinant 0, as from a zero scale, has no inverse.
  if (glm::determinant(to_screen) == 0) return std::nullopt;
  const Vec3 point = glm::inverse(to_screen) * Vec3(screen_point, 1);
  return Vec2(point) / point.z;
}

void walk_shown(Node& node, const Placement& placement,
                const std::function<void(const Rect&, const Placement&)>& visit) {
  const Rect* rect = Rect::of(node);
  const Placement own = with_widgets(placement, rect);
  // Tested before place_children, so a hidden branch costs no layout.
  if (own.alpha <= 0 || node.scale.x == 0 || node.scale.y == 0 || out_of_sight(rect, own)) return;
  place_children(node);
  if (rect) visit(*rect, own);
  for (Node* child : node.children()) {
    if (belongs_to_parent(*child)) walk_shown(*child, moved_to(own, *child), visit);
  }
}

Node* topmost_touchable(Node& node, const Placement& placement, Vec2 screen_point) {
  if (!holds_touchable(node)) return nullptr;
  const Rect* rect = Rect::of(node);
  const Placement own = with_widgets(placement, rect);
  if (!own.touchable || !own.clip.contains(screen_point)) return nullptr;

  place_children(node);
  // What is drawn last lies on top, so children are asked from the last to the first, and the node
  // itself after them.
  for (Node* child : std::views::reverse(node.children())) {
    if (!belongs_to_parent(*child)) continue;
    if (Node* found = topmost_touchable(*child, moved_to(own, *child), screen_point)) return found;
  }
  if (!rect || !rect->touchable) return nullptr;
  const std::optional<Vec2> local = own.unproject(screen_point);
  // The margin widens the target in local units, but not past the clip tested above.
  return local && rect->bounds().grown(rect->touch_margin).contains(*local) ? &node : nullptr;
}

std::optional<Placement> placement_of(const Node& node) {
  const Rect* rect = Rect::of(node);
  std::optional<Placement> placement;
  if (Canvas* canvas = node.get<Canvas>()) {
    placement = canvas->placement();
  } else if (node.parent()) {
    placement = placement_of(*node.parent());
    if (!placement) return std::nullopt;
    // The recursion has already placed the ancestors below the canvas; the matrix is read after
    // this call because the call may move the node.
    place_in_parent(node);
    placement = moved_to(*placement, node);
  }
  return placement ? std::optional(with_widgets(*placement, rect)) : std::nullopt;
}

}  // namespace engine
