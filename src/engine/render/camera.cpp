/*
 * Turns a camera's node, lens and viewport into matrices, and carries points between the world and
 * screen pixels. The projection and both conversions take the viewport from pixel_rect, so the
 * picture and the picking rays stay in step. The two functions at the end test spheres and boxes
 * against a ready matrix and need no camera.
 */
#include "engine/render/camera.h"

#include <array>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/device.h"
#include "engine/render/atmosphere.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr float kDesignAspect = 9.0F / 16;

// The viewport's corner and size in pixels.
std::pair<Vec2, Vec2> pixel_rect(const Camera& camera) {
  const Vec2 screen = device().screen_size;
  const Vec4 share = camera.viewport;
  // At least one pixel each way, so that the aspect and screen_to_world never divide by zero.
  return {Vec2(share) * screen, glm::max(Vec2(share.z, share.w) * screen, Vec2(1))};
}

}  // namespace

ENGINE_COMPONENT(Camera) {
  type.field("projection", &Camera::projection)
      .field("field_of_view", &Camera::field_of_view)
      .field("half_height", &Camera::half_height)
      .field("near", &Camera::near)
      .field("far", &Camera::far)
      .field("lens_shift", &Camera::lens_shift)
      .field("viewport", &Camera::viewport)
      .property("layers", &Camera::set_layers)
      .field("order", &Camera::order)
      .field("clears", &Camera::clears)
      .field("background", &Camera::background)
      .field("atmosphere", &Camera::atmosphere);
}

void Camera::set_layers(const std::vector<int>& layers) {
  layer_mask = 0;
  // The mask keeps the shift within 32 bits: layers 0 and 3 give 9, and 33 counts as 1. An empty
  // list sees nothing.
  for (const int layer : layers) layer_mask |= 1U << (layer & 31);
}

// The camera's own atmosphere wins, then the first live one on the stage, then the defaults of
// Air. It is a reference, which a DrawQueue goes on holding.
const Air& Camera::air() const {
  static constexpr Air kClearDay;
  if (atmosphere) return *atmosphere;
  for (const Handle<Atmosphere>& live : stage().atmospheres) {
    if (live) return *live;
  }
  return kClearDay;
}

Mat4 Camera::camera_to_world() const {
  Mat4 matrix = node().world_matrix();
  for (int axis = 0; axis < 3; ++axis) {
    const float length = glm::length(matrix[axis]);
    // An axis scaled to nothing gets the unit axis in its place, which avoids dividing by zero.
    matrix[axis] = length > 0 ? matrix[axis] / length : Mat4(1)[axis];
  }
  return matrix;
}

Mat4 Camera::view_matrix() const { return glm::inverse(camera_to_world()); }

Mat4 Camera::projection_matrix() const {
  const Vec2 size = pixel_rect(*this).second;
  const float aspect = size.x / size.y;
  // At 9:18 the aspect is 0.5 and this is 1.125: a half height of 5 becomes 5.625, and the half
  // width stays 2.8125, as at 9:16.
  const float taller = std::max(1.0F, kDesignAspect / aspect);
  // Applied after the projection, the shift is multiplied by w and so moves the picture equally at
  // every depth.
  const Mat4 shift = glm::translate(Mat4(1), Vec3(lens_shift, 0));
  if (projection == Projection::orthographic) {
    const float height = half_height * taller;
    return shift * glm::orthoLH_NO(-height * aspect, height * aspect, -height, height, near, far);
  }
  // The tangent is scaled, not the angle, because the height seen grows with the tangent: 52
  // degrees times 1.125 gives about 57.5.
  const float angle = 2 * std::atan(std::tan(glm::radians(field_of_view) / 2) * taller);
  return shift * glm::perspectiveLH_NO(angle, aspect, near, far);
}

Vec3 Camera::world_to_screen(Vec3 point) const {
  const auto [corner, size] = pixel_rect(*this);
  const Vec4 seen = view_matrix() * Vec4(point, 1);
  const Vec4 clip = projection_matrix() * seen;
  // In perspective, w is 0 level with the eye, and such a point lands in the viewport's middle.
  // Behind the eye x and y come out mirrored, so check that z is positive.
  const Vec2 device_point = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
  return {corner + (device_point + 1.0F) / 2.0F * size, seen.z};
}

Vec3 Camera::screen_to_world(Vec2 screen_point, float depth) const {
  const auto [corner, size] = pixel_rect(*this);
  const Mat4 lens = projection_matrix();
  // Undoes the viewport, the shift and the lens scale in turn. In perspective the result is the
  // offset per unit of depth, hence the product below.
  const Vec2 across = ((screen_point - corner) / size * 2.0F - 1.0F - lens_shift) / Vec2(lens[0].x, lens[1].y);
  return camera_to_world() * Vec4(projection == Projection::perspective ? across * depth : across, depth, 1);
}

Ray Camera::ray_through(Vec2 screen_point) const {
  constexpr float kAhead = 10;
  // Starts on the near plane, and a second point farther in gives the direction. This serves both
  // projections; orthographic rays come out parallel.
  const Vec3 origin = screen_to_world(screen_point, near);
  return {origin, glm::normalize(screen_to_world(screen_point, near + kAhead) - origin)};
}

void Camera::on_enable() { stage().cameras.emplace_back(this); }

void Camera::on_disable() { std::erase(stage().cameras, this); }

bool in_view(const Mat4& view_projection, Vec3 centre, float radius) {
  const Vec4 depth = glm::row(view_projection, 3);
  for (int axis = 0; axis < 3; ++axis) {
    const Vec4 row = glm::row(view_projection, axis);
    for (const Vec4 plane : {depth + row, depth - row}) {
      // The planes are not normalised, so the radius is scaled by the length of the normal: with
      // length 2 and radius 3 the limit is -6. A sphere just outside a corner may still pass.
      if (glm::dot(plane, Vec4(centre, 1)) < -radius * glm::length(Vec3(plane))) return false;
    }
  }
  return true;
}

ScreenRect screen_bounds(const Mat4& to_clip, Vec3 low, Vec3 high) {
  std::array<Vec4, 8> corners;
  // Bits 0, 1 and 2 of i choose high over low for x, y and z: corner 5 is high, low, high.
  for (int i = 0; i < 8; ++i)
    corners[i] = to_clip * Vec4(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z, 1);
  // How far in front of the near plane, where z = -w.
  const auto ahead = [](const Vec4& clip) { return clip.z + clip.w; };
  ScreenRect rect;
  const auto add = [&](const Vec4& clip) {
    if (clip.w > 0) rect.add(Vec2(clip) / clip.w);
  };
  for (int i = 0; i < 8; ++i) {
    if (ahead(corners[i]) >= 0) add(corners[i]);
    // Each edge once, from the corner whose bit for its axis is clear.
    for (const int axis : {1, 2, 4}) {
      if (i & axis) continue;
      const Vec4& a = corners[i];
      const Vec4& b = corners[i | axis];
      // One end is negative and the other is not, so the divisor is never 0. Values of 1 and -3
      // cross a quarter of the way from a.
      if ((ahead(a) < 0) != (ahead(b) < 0)) add(glm::mix(a, b, ahead(a) / (ahead(a) - ahead(b))));
    }
  }
  return rect;
}

}  // namespace engine
