// What there is to draw: the live cameras, drawables and overlays of a world. Keeping this list is all that they cost
// in a run without a display.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

struct Air;
class Atmosphere;
class Camera;
class DrawQueue;
class TouchArea;

// Anything that a camera can see. A class that overrides on_enable or on_disable calls this one's too.
class Drawable : public Component {
 public:
  // Once a frame for each camera that sees its node's layer. It only reads the scene.
  virtual void draw(DrawQueue& queue) const = 0;

  void on_enable() override;
  void on_disable() override;
};

struct DrawList;

// Textured triangles over the cameras below it: the interface.
struct Overlay {
  Handle<Component> owner;  // it is drawn while this is live, and ends with it
  int order = 0;            // among the cameras' orders; the lowest is drawn first
  // Adds its triangles to those of the overlays below it, for a target of this many pixels. Device::screen_size is
  // stretched over it.
  std::function<void(DrawList&, glm::ivec2 target_size)> paint;
};

struct Stage {
  std::vector<Handle<Camera>> cameras;
  std::vector<Handle<Drawable>> drawables;
  std::vector<Handle<TouchArea>> touch_areas;
  std::vector<Handle<Atmosphere>> atmospheres;  // the first lights every camera that names none
  std::vector<Overlay> overlays;
  // The sky that shiny models mirror. The renderer paints its cubemap again whenever this is replaced.
  std::shared_ptr<const Air> reflection;
};

// The running world's stage.
Stage& stage();

}  // namespace engine
