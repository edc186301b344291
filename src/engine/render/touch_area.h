// Controls in the world: a box that a camera's ray can hit. Needs no display.
#pragma once

#include "engine/input/input.h"
#include "engine/json/json.h"
#include "engine/render/camera.h"

namespace engine {

class TouchArea : public Component, public PointerHandler {
 public:
  enum class Moment { click, press };

  // In its node's space.
  Vec3 centre{0};
  Vec3 half_size{0.5F};

  // Calls this method by name on the target, which is its own node unless set.
  Handle<Node> target;
  std::string call;
  Json argument;
  Moment on = Moment::click;
  Event<> on_touch;  // at the same moment

  // How far along the ray it is hit.
  std::optional<float> distance_along(const Ray& ray) const;

  void on_enable() override;
  void on_disable() override;
  void on_pointer_down(const Pointer& pointer) override;
  void on_pointer_click(const Pointer& pointer) override;

 private:
  void touch();
};

// Finds the nearest live TouchArea that the Camera on its node sees.
class CameraRaycaster : public Raycaster {
 public:
  Node* hit(Vec2 screen_point) const override;
  std::optional<Vec2> aim_at(const Node& target) const override;
};

}  // namespace engine
