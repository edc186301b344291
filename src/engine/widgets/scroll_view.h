// Shows its one child, as long as that child's content, through its own rectangle. Drags coast; the wheel scrolls.
#pragma once

#include "engine/input/input.h"
#include "engine/widgets/layouts.h"

namespace engine {

class ScrollView : public Widget, public DragHandler {
 public:
  Axis axis = Axis::vertical;
  Color thumb_color{0, 0, 0, 0};  // of the mark at the edge that shows, while it moves, how far it has come

  // 1 is the top or the right end, 0 the bottom or the left end.
  float position();
  void set_position(float position);
  // Scrolls no further than it takes to show a descendant.
  void reveal(Node& target);
  // How far its content has moved, from the top or the left, in the content's units. Past an end while it springs
  // back, it reads below 0 or beyond the range.
  float scrolled() const { return scrolled_; }

  void wake() override;
  void on_disable() override { dragging_ = false; }
  void update() override;
  bool arrange(Rect& own) override;
  void paint(Painter& painter, const Bounds& bounds) const override;
  void on_drag_begin(const Pointer& pointer) override;
  void on_drag(const Pointer& pointer) override;
  void on_drag_end(const Pointer& pointer) override;
  void on_wheel(float notches_up) override;

 private:
  void refresh_range();

  float scrolled_ = 0;  // from the top or left
  float range_ = 0;
  float velocity_ = 0;
  float dragged_this_frame_ = 0;
  float stirred_ = 0;  // seconds for which the thumb still shows
  bool dragging_ = false;
};

}  // namespace engine
