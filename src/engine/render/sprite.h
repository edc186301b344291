// A flat shape or picture in the world: a lantern's glow, a ring on the water, an icon over a stall.
#pragma once

#include <string>

#include "engine/render/draw_queue.h"
#include "engine/render/stage.h"

namespace engine {

class Sprite : public Drawable {
 public:
  SpriteShape shape = SpriteShape::glow;
  std::string picture;  // in place of the shape, such as "Icon/item/item_000"
  Vec2 size{1};
  Color color;
  bool additive = false;
  bool lit = false;
  bool billboard = true;    // false lies in its node's xy plane
  bool night_only = false;  // fades in as the day goes

  void set_alpha(float alpha) { color.a = alpha; }

  void draw(DrawQueue& queue) const override;
};

}  // namespace engine
