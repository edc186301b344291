// Rows, columns and grids. They skip children that are inactive or float.
#pragma once

#include "engine/widgets/widget.h"

namespace engine {

enum class Axis { horizontal, vertical };

class Layout : public Widget {
 public:
  Vec4 padding{0};  // left, bottom, right, top
  float gap = 0;
  float justify = 0;  // where children gather that leave room: 0 at the start (left or top), 1 at the end

 protected:
  std::vector<Rect*> items() const;
  Vec2 padding_size() const { return {padding.x + padding.z, padding.y + padding.w}; }
  Bounds inside(const Rect& own) const;
};

// Along its axis a child has its set size, else its share of the rest (Rect::grow), else its content's size, which
// gives way when room is short. Across, a child without a set size is stretched, and any other sits by its Rect::align.
class Stack : public Layout {
 public:
  Axis axis = Axis::vertical;

  float content_width() const override;
  float content_height(float width) const override;
  bool arrange(Rect& own) override;

 private:
  std::vector<float> share_out(const std::vector<Rect*>& children, Vec2 room) const;
};

// Equal cells, left to right and then downward.
class Grid : public Layout {
 public:
  int columns = 4;
  float cell_height = 0;  // 0 makes them square

  float content_height(float width) const override;
  bool arrange(Rect& own) override;

 private:
  Vec2 cell_size(float width) const;
};

}  // namespace engine
