// Looks along its node's +z. Screen positions are pixels from the bottom left, as everywhere; all of it works without
// a display.
#pragma once

#include <limits>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

struct Air;
class Atmosphere;

struct Ray {
  Vec3 origin;
  Vec3 direction;  // of length 1
};

class Camera : public Component {
 public:
  enum class Projection { perspective, orthographic };

  Projection projection = Projection::perspective;
  // Both are vertical, on a screen of 9:16 or wider. A narrower one keeps that width and shows more above and below.
  float field_of_view = 52;
  float half_height = 5;  // when orthographic
  float near = 0.5F;
  float far = 600;
  Vec2 lens_shift{0};  // moves the picture; 1 is half the viewport

  Vec4 viewport{0, 0, 1, 1};  // x, y, width and height as shares of the screen
  uint32_t layer_mask = ~0U;
  int order = 0;                  // the lowest is drawn first
  bool clears = true;             // false draws over what is there
  Color background{0, 0, 0};      // behind everything, where no Sky is seen
  Handle<Atmosphere> atmosphere;  // none for the stage's own

  void set_layers(const std::vector<int>& layers);
  bool sees(const Node& other) const { return layer_mask >> other.layer & 1U; }

  const Air& air() const;
  Mat4 camera_to_world() const;  // without its node's scale
  Mat4 view_matrix() const;
  Mat4 projection_matrix() const;

  // z is the depth in front of the camera, in world units.
  Vec3 world_to_screen(Vec3 point) const;
  Vec3 screen_to_world(Vec2 screen_point, float depth) const;
  Ray ray_through(Vec2 screen_point) const;

  void on_enable() override;
  void on_disable() override;
};

// Whether any of a sphere lies inside what a view and projection matrix shows.
bool in_view(const Mat4& view_projection, Vec3 centre, float radius);

// A part of the screen, from -1 to 1 across and up.
struct ScreenRect {
  Vec2 low{std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest()};

  bool empty() const { return low.x > high.x || low.y > high.y; }
  bool meets(const ScreenRect& other) const {
    return !empty() && !other.empty() && glm::all(glm::lessThanEqual(low, other.high)) &&
           glm::all(glm::lessThanEqual(other.low, high));
  }
  void add(Vec2 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
};

// Where a box may show, placed by a matrix that takes it to clip space: around its corners, and around where its
// edges cross the near plane, so that a box reaching behind the eye is bounded by its part in front. Empty when all of
// it is behind. It may reach past the screen's edges.
ScreenRect screen_bounds(const Mat4& to_clip, Vec3 low, Vec3 high);

}  // namespace engine
