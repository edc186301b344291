/*
 * Turns anchors, sizes and content into rectangles. A parent's enabled widgets are first asked to
 * arrange its children; those left over, and those that float, go through place_by_anchors, which
 * ends in place. There the extent is stored and the node moved, while placed_at_ keeps the pivot's
 * layout position for the next pass to compare with.
 */
#include "engine/widgets/rect.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/widgets/walk.h"
#include "engine/widgets/widget.h"

namespace engine {

void Rect::pin(Vec2 anchor) { anchor_min = anchor_max = align = anchor; }

void Rect::fill(Vec4 margins) {
  anchor_min = Vec2(0);
  anchor_max = Vec2(1);
  align = Vec2(0.5F);
  // Margins of 10 left and 30 right in a parent 200 wide give a size of -40 and an offset of -10,
  // so the rectangle runs from 10 to 170.
  size = -Vec2(margins.x + margins.z, margins.y + margins.w);
  offset = Vec2(margins.x - margins.z, margins.y - margins.w) / 2.0F;
}

float Rect::wanted_width() const {
  if (size.x > 0) return size.x;
  float width = 0;
  for (const Widget* widget : widgets_) {
    if (widget->enabled()) width = std::max(width, widget->content_width());
  }
  return width;
}

float Rect::wanted_height(float width) const {
  if (size.y > 0) return size.y;
  float height = 0;
  for (const Widget* widget : widgets_) {
    if (widget->enabled()) height = std::max(height, widget->content_height(width));
  }
  return height;
}

void Rect::place(const Bounds& in_parent) {
  extent_ = glm::max(in_parent.size(), 0.0F);
  const Vec2 origin = in_parent.min + pivot * extent_;
  Vec3& position = node().position;
  // Carries over whatever moved the node since the last layout: with placed_at_ at 50, a node at
  // 53 whose origin becomes 80 lands at 83.
  position = {origin + (Vec2(position) - placed_at_), position.z};
  placed_at_ = origin;
}

void Rect::place_by_anchors(const Bounds& parent) {
  const Vec2 span = (anchor_max - anchor_min) * parent.size();
  Vec2 own = span + size;
  // The width must be settled first, because the content's height is measured for it.
  if (anchor_min.x == anchor_max.x) own.x = wanted_width();
  if (anchor_min.y == anchor_max.y) own.y = wanted_height(own.x);
  // On a pinned axis the span is 0: anchored and aligned at 1 in a parent 200 wide, a width of 50
  // starts at 200 - 50 = 150.
  const Vec2 corner = parent.min + anchor_min * parent.size() + align * (span - own) + offset;
  place({corner, corner + own});
}

Rect* Rect::of(const Node& node) { return node.get<Rect>(); }

namespace {

// A widget that arranges the children, such as a Stack, places them all as it is asked.
bool arrange_children(Rect* own) {
  // The first widget that arranges ends the search, so later ones are not asked.
  return own && std::ranges::any_of(own->widgets(),
                                    [own](Widget* widget) { return widget->enabled() && widget->arrange(*own); });
}

// The children that no widget arranged, and those that float, go by their anchors.
void place_unarranged(const Rect* own, const Node& child, bool arranged) {
  Rect* rect = child.active_self() ? Rect::of(child) : nullptr;
  if (rect && !rect->roots_canvas && (rect->floats || !arranged))
    rect->place_by_anchors(own ? own->bounds() : Bounds());
}

}  // namespace

void place_children(const Node& node) {
  Rect* own = Rect::of(node);
  const bool arranged = arrange_children(own);
  for (const Node* child : node.children()) place_unarranged(own, *child, arranged);
}

void place_in_parent(const Node& child) {
  Rect* own = Rect::of(*child.parent());
  // The child must have a parent, which is dereferenced unchecked.
  place_unarranged(own, child, arrange_children(own));
}

void lay_out(const Node& node) { placement_of(node); }

ENGINE_COMPONENT(Rect) {
  type.property("anchor", &Rect::pin)
      .property("fill", &Rect::fill)
      .field("anchor_min", &Rect::anchor_min)
      .field("anchor_max", &Rect::anchor_max)
      .field("align", &Rect::align)
      .field("offset", &Rect::offset)
      .field("size", &Rect::size)
      .field("pivot", &Rect::pivot)
      .field("grow", &Rect::grow)
      .field("floats", &Rect::floats)
      .field("touchable", &Rect::touchable)
      .field("touch_margin", &Rect::touch_margin)
      .field("clips", &Rect::clips);
}

}  // namespace engine
