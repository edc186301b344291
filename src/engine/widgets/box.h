// A rounded box of any size, built up from flat or vertically graded layers. Without layers it is a plain rectangle.
#pragma once

#include "engine/json/json.h"
#include "engine/widgets/widget.h"

namespace engine {

struct BoxLayer {
  Color top, bottom;
  float radius = 0;  // never more than half the shorter side
  Vec4 inset{0};     // left, bottom, right, top; negative reaches outside
  float share = 1;   // of the height, from the top
  float ring = 0;    // when above 0, only an edge this wide
};

// {"color": "#..." or ["#top", "#bottom"], "radius": 8, "inset": 2, "share": 1, "ring": 0}
void read(const Json& json, BoxLayer& layer);

class Box : public Graphic {
 public:
  void set_layers(std::vector<BoxLayer> layers);

  void paint(Painter& painter, const Bounds& bounds) const override;

 private:
  std::vector<BoxLayer> layers_;
  size_t look_ = 0;  // equal for boxes with equal layers
};

}  // namespace engine
