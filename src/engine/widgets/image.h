// Shows a sprite (see sprites.h), or pixels that the game sets. A missing sprite is logged once and shows nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/texture.h"
#include "engine/widgets/widget.h"

namespace engine {

class Image : public Graphic {
 public:
  // Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
  enum class Fill { none, horizontal, vertical, radial };

  std::string sprite;
  std::shared_ptr<Texture> texture;  // shown instead of the sprite
  bool keep_aspect = true;
  bool silhouette = false;  // the shape alone, in the tint
  float border = 0;         // nine-slice: this many of the sprite's own units at each edge are not stretched
  float padding = 0;
  Fill fill = Fill::none;
  float fill_amount = 1;

  void paint(Painter& painter, const Bounds& bounds) const override;
};

}  // namespace engine
