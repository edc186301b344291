// The place and size of a widget, in canvas units with y up. Every node on a canvas has one.
//
// Each axis is either pinned (the anchors agree; a size of 0 then means "as large as the content") or stretched between
// two anchors (the size is added to that span). Inside a Stack or Grid the parent places it instead, unless it floats.
//
// Layout is worked out only when a canvas is drawn, touched (in the parts that hold something touchable) or asked
// (lay_out). It moves the node by as much as its place changed, so a position set by a tween or by game code holds, as
// a position local to the parent's pivot.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Widget;

struct Bounds {
  Vec2 min{0}, max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5F; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Bounds grown(float margin) const { return {min - margin, max + margin}; }
  Bounds intersection(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Bounds&) const = default;
};

class Rect final : public Component {
 public:
  Vec2 anchor_min{0.5F}, anchor_max{0.5F};  // shares of the parent
  Vec2 align{0.5F};                         // the point of this rectangle that sits at the anchor
  Vec2 offset{0};
  Vec2 size{0};
  Vec2 pivot{0.5F};  // what it turns and scales about

  float grow = 0;  // its share of the room left over in a Stack
  bool floats = false;
  bool touchable = false;  // takes presses, and keeps them from whatever lies below
  float touch_margin = 0;
  bool clips = false;  // its children show, and can be touched, only inside it
  bool roots_canvas = false;

  // The same point of the parent and of this rectangle meet, moved by the offset.
  void pin(Vec2 anchor);
  // Margins are left, bottom, right, top.
  void fill(Vec4 margins);

  // As of the last layout, local to the node.
  Vec2 extent() const { return extent_; }
  Bounds bounds() const { return {-pivot * extent_, (1.0F - pivot) * extent_}; }

  // The set size, or else what the content asks for.
  float wanted_width() const;
  float wanted_height(float width) const;

  // For layouts: gives it these bounds of its parent.
  void place(const Bounds& in_parent);
  void place_by_anchors(const Bounds& parent);

  const std::vector<Widget*>& widgets() const { return widgets_; }
  static Rect* of(const Node& node);

 private:
  friend class Widget;

  std::vector<Widget*> widgets_;
  Vec2 extent_{0};
  Vec2 placed_at_{0};
};

void place_children(const Node& node);
// Places the node as place_children(parent) would, and of its siblings only those that a layout arranges with it: a
// node that is asked about, such as a banner every frame, need not have every panel beside it measured.
void place_in_parent(const Node& child);
// Brings the node's rectangle, and those above it, up to date.
void lay_out(const Node& node);

}  // namespace engine
