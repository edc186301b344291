// The root of a tree of widgets. Canvases are drawn over the 3D scene, lowest order first, and each in tree order.
//
// A screen canvas covers the screen and is at least `reference_size` units large: exactly as wide on a phone, and
// exactly as high on a squatter screen. All of them share one space, so a widget's world position means the same on
// each: the bottom left of the screen is the origin, and a world unit is kUnitsPerWorldUnit canvas units.
//
// A world canvas lies in its node's xy plane, takes its size from its Rect, and is seen through the live camera that
// sees its layer. Nothing in the scene hides it.
#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/widgets/walk.h"
#include "engine/widgets/widget.h"

namespace engine {

class Canvas final : public Component {
 public:
  enum class Space { screen, world };

  static constexpr float kUnitsPerWorldUnit = 36;
  static constexpr int kLowestOrder = 9;  // above the cameras that draw the scene

  Space space = Space::screen;
  int order = kLowestOrder;  // read when it wakes
  Vec2 reference_size{360, 640};
  float bottom_strip = 0;     // the share of the screen's height that a screen canvas leaves free
  bool faces_camera = false;  // a world canvas that ignores its rotation

  // Sizes its own Rect and says where it is seen: none while no camera sees it.
  std::optional<Placement> placement();
  // These two are for a screen canvas.
  float pixels_per_unit() const;
  Vec3 screen_to_world(Vec2 screen_point) const;

  // Lowest order first.
  static std::vector<Canvas*> all_live();

  void wake() override;

 private:
  Bounds area() const;
  Placement fit_screen();
  std::optional<Placement> fit_world();
};

// Lets touches reach the canvas on its node, at that canvas's order.
class CanvasRaycaster : public Raycaster {
 public:
  Node* hit(Vec2 screen_point) const override;
  std::optional<Vec2> aim_at(const Node& target) const override;

  void on_enable() override;

 private:
  Handle<Canvas> canvas_;
};

// Where a point of the screen falls in a widget's local space; none when its canvas is not seen.
std::optional<Vec2> screen_to_local(const Node& widget, Vec2 screen_point);

}  // namespace engine
