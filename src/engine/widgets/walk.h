// Going through a canvas's tree, laying it out on the way. Drawing, touches and checks all see it through here.
#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/rect.h"

namespace engine {

// Where a node is on the screen, with what it inherits.
struct Placement {
  glm::mat3 to_screen{1};  // from its local space, with perspective
  Bounds clip;             // in screen pixels
  float alpha = 1;
  bool touchable = true;

  Vec2 project(Vec2 local_point) const {
    const Vec3 point = to_screen * Vec3(local_point, 1);
    return Vec2(point) / point.z;
  }
  Bounds project(const Bounds& local) const;
  // None where the node is squashed flat.
  std::optional<Vec2> unproject(Vec2 screen_point) const;
};

// In drawing order; leaves out what is faded out, or far outside its clip.
void walk_shown(Node& node, const Placement& placement,
                const std::function<void(const Rect&, const Placement&)>& visit);

// The last touchable node in drawing order that lies under the point. It lays out only the parts that hold one.
Node* topmost_touchable(Node& node, const Placement& placement, Vec2 screen_point);

// Lays out the way down to the node. None when it is on no canvas that is seen.
std::optional<Placement> placement_of(const Node& node);

}  // namespace engine
