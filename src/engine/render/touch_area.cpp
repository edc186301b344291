/*
 * Turns a screen point into a ray and finds the box that it enters first. Areas list themselves on
 * the stage while enabled, and the raycaster walks that list alone. The pointer callbacks compare
 * their moment with the area's own, then share one path that raises the event before the call by
 * name.
 */
#include "engine/render/touch_area.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/render/stage.h"
#include "engine/scene/registry.h"

namespace engine {

ENGINE_COMPONENT(TouchArea) {
  type.field("centre", &TouchArea::centre)
      .field("half_size", &TouchArea::half_size)
      .field("target", &TouchArea::target)
      .field("call", &TouchArea::call)
      .field("argument", &TouchArea::argument)
      .field("on", &TouchArea::on);
}

ENGINE_COMPONENT(CameraRaycaster) { type.field("order", &Raycaster::order); }

std::optional<float> TouchArea::distance_along(const Ray& ray) const {
  constexpr float kNoVolume = 1e-12F;
  const Mat4 to_world = node().world_matrix();
  // A node scaled to 0 on some axis has no inverse. A uniform scale of 0.00001 gives about 1e-15
  // and counts as flat too.
  if (std::abs(glm::determinant(to_world)) < kNoVolume) return std::nullopt;
  const Mat4 to_local = glm::inverse(to_world);
  const Vec3 origin = Vec3(to_local * Vec4(ray.origin, 1)) - centre;
  // With w at 0 the node's position does not shift the direction. It is not normalised again, so
  // distances stay in the ray's own units and compare across nodes of different scale.
  const Vec3 direction = to_local * Vec4(ray.direction, 0);

  float enters = 0;
  float leaves = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this pair of faces, where a division by 0 would follow: the ray misses unless it
    // starts between them.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half_size[axis]) return std::nullopt;
      continue;
    }
    // From -5 along 1 with a half size of 0.5, middle is 5 and half 0.5, so the ray is between
    // these faces from 4.5 to 5.5.
    const float middle = -origin[axis] / direction[axis];
    const float half = std::abs(half_size[axis] / direction[axis]);
    enters = std::max(enters, middle - half);
    leaves = std::min(leaves, middle + half);
  }
  // A ray that starts inside the box gives 0. For a box behind it, leaves is below 0 and so below
  // enters.
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

void TouchArea::on_enable() { stage().touch_areas.emplace_back(this); }

void TouchArea::on_disable() { std::erase(stage().touch_areas, this); }

void TouchArea::on_pointer_down(const Pointer& /*pointer*/) {
  if (on == Moment::press) touch();
}

void TouchArea::on_pointer_click(const Pointer& /*pointer*/) {
  if (on == Moment::click) touch();
}

void TouchArea::touch() {
  on_touch.raise();
  if (!call.empty() && !send(target ? *target : node(), call, argument))
    log_warning(fmt::format("{} calls {}, which nothing there has", node().path(), call));
}

Node* CameraRaycaster::hit(Vec2 screen_point) const {
  const Camera* camera = node().get<Camera>();
  if (!camera || !camera->live() || stage().touch_areas.empty()) return nullptr;

  const Ray ray = camera->ray_through(screen_point);
  Node* nearest = nullptr;
  // Areas at the far distance or beyond are ignored. On a tie the one listed first wins, as only a
  // smaller distance replaces it.
  float least = camera->far;
  for (const Handle<TouchArea>& area : stage().touch_areas) {
    if (!area || !camera->sees(area->node())) continue;
    if (const std::optional<float> distance = area->distance_along(ray); distance && *distance < least) {
      least = *distance;
      nearest = &area->node();
    }
  }
  return nearest;
}

// Gives where the area's centre shows, without asking whether another area lies in front of it.
std::optional<Vec2> CameraRaycaster::aim_at(const Node& target) const {
  const Camera* camera = node().get<Camera>();
  const TouchArea* area = target.get<TouchArea>();
  if (!camera || !camera->live() || !area || !camera->sees(target)) return std::nullopt;
  const Vec3 point = camera->world_to_screen(target.to_world(area->centre));
  return point.z > 0 ? std::optional(Vec2(point)) : std::nullopt;
}

}  // namespace engine
