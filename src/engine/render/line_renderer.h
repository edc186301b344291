// Ribbons that face the camera. Widths are world units; width and colour run from the first point to the last.
#pragma once

#include <deque>

#include "engine/render/stage.h"

namespace engine {

class LineRenderer : public Drawable {
 public:
  std::vector<Vec3> points;
  bool world_space = true;  // false: in its node's space
  bool loop = false;
  float start_width = 0.03F, end_width = 0.03F;
  Color start_color, end_color;
  bool additive = false;
  int dashes = 0;         // above 0, only so many dashes are drawn between the first point and the last
  float dash_offset = 0;  // slides them back; 1 is a dash and its gap

  void set_width(float width) { start_width = end_width = width; }
  void set_color(Color color) { start_color = end_color = color; }

  void draw(DrawQueue& queue) const override;
};

// Follows its node, thinning and fading over its lifetime.
class Trail : public Drawable {
 public:
  float lifetime = 0.3F;
  float width = 0.1F;
  Color color;
  bool additive = false;
  bool emitting = true;

  void clear() { marks_.clear(); }

  void on_disable() override;
  void late_update() override;
  void draw(DrawQueue& queue) const override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  std::deque<Mark> marks_;
};

}  // namespace engine
