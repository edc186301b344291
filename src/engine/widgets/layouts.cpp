/*
 * Places child rectangles in rows, columns and grids, and reports the size that they need.
 * Measuring and arranging both start from the same filtered list of children, and a stack divides
 * its length with the same routine in both, so a row's height is measured at the widths its
 * children will get. Y points up, so whatever runs downward is counted from the top edge and
 * subtracted.
 */
#include "engine/widgets/layouts.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/registry.h"

namespace engine {
namespace {

// A child's width across a column, or its height across a row.
float across(const Rect& child, int axis, float room) { return child.size[axis] > 0 ? child.size[axis] : room; }

// Three children with a gap of 5 have 10 between them; one or none has nothing.
float gaps(size_t count, float gap) { return count > 1 ? gap * float(count - 1) : 0; }

template <class T>
Describe<T>& describe_layout(Describe<T>& type) {
  return type.field("padding", &T::padding).field("gap", &T::gap).field("justify", &T::justify);
}

}  // namespace

// Keeps the children's order, which sets their places. A child without a rectangle is skipped too.
std::vector<Rect*> Layout::items() const {
  std::vector<Rect*> found;
  found.reserve(node().children().size());
  for (const Node* child : node().children()) {
    Rect* rect = child->active_self() ? Rect::of(*child) : nullptr;
    if (rect && !rect->floats) found.push_back(rect);
  }
  return found;
}

Bounds Layout::inside(const Rect& own) const {
  return {own.bounds().min + Vec2(padding.x, padding.y), own.bounds().max - Vec2(padding.z, padding.w)};
}

float Stack::content_width() const {
  const std::vector<Rect*> children = items();
  const bool row = axis == Axis::horizontal;
  float width = row ? gaps(children.size(), gap) : 0;
  // A row adds its children up, while a column is as wide as its widest.
  for (const Rect* child : children)
    width = row ? width + child->wanted_width() : std::max(width, child->wanted_width());
  return width + padding_size().x;
}

float Stack::content_height(float width) const {
  const std::vector<Rect*> children = items();
  const float room = width - padding_size().x;
  float height = 0;
  if (axis == Axis::vertical) {
    height = gaps(children.size(), gap);
    for (const Rect* child : children) height += child->wanted_height(across(*child, 0, room));
  } else {
    // Widths come first, because a child's height can depend on its width. The zero height is not
    // read when sharing out along a row.
    const std::vector<float> widths = share_out(children, {room, 0});
    for (size_t i = 0; i < children.size(); ++i) height = std::max(height, children[i]->wanted_height(widths[i]));
  }
  return height + padding_size().y;
}

// The first pass measures children that do not grow and finds what is left; the second hands that
// out or takes back what is lacking. The lengths match the children by index.
std::vector<float> Stack::share_out(const std::vector<Rect*>& children, Vec2 room) const {
  const int along = axis == Axis::horizontal ? 0 : 1;
  std::vector<float> lengths(children.size());
  float left = room[along] - gaps(children.size(), gap);
  float growing = 0, yielding = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    const Rect& child = *children[i];
    growing += child.grow;
    if (child.grow > 0) continue;
    lengths[i] = along == 0 ? child.wanted_width() : child.wanted_height(across(child, 0, room.x));
    left -= lengths[i];
    if (child.size[along] <= 0) yielding += lengths[i];
  }
  for (size_t i = 0; i < children.size(); ++i) {
    const Rect& child = *children[i];
    if (child.grow > 0) {
      // With 50 left, children that grow by 1 and 3 get 12.5 and 37.5. If nothing is left they get
      // zero.
      lengths[i] = std::max(left, 0.0F) * child.grow / growing;
    } else if (left < 0 && child.size[along] <= 0 && yielding > 0) {
      // Only children sized by their content give way, in proportion. In a room of 100 with a set
      // 40 and contents of 50 and 30, 20 is lacking out of 80, so these shrink to 37.5 and 22.5.
      lengths[i] *= std::max(1 + left / yielding, 0.0F);
    }
  }
  return lengths;
}

bool Stack::arrange(Rect& own) {
  const std::vector<Rect*> children = items();
  const Bounds room = inside(own);
  const std::vector<float> lengths = share_out(children, room.size());
  const int along = axis == Axis::horizontal ? 0 : 1;
  const int cross = 1 - along;
  const float used = std::accumulate(lengths.begin(), lengths.end(), gaps(children.size(), gap));

  // Using 80 of 100 with `justify` at 0.5 starts the first child at 10.
  float pen = (room.size()[along] - used) * justify;
  for (size_t i = 0; i < children.size(); ++i) {
    Rect& child = *children[i];
    Vec2 size, corner;
    size[along] = lengths[i];
    size[cross] = across(child, cross, room.size()[cross]);
    // The corner is the bottom left one, so a column also subtracts the child's own height.
    corner[along] = along == 0 ? room.min.x + pen : room.max.y - pen - size.y;
    // A stretched child leaves no room across, so its align has no effect.
    corner[cross] = room.min[cross] + (room.size()[cross] - size[cross]) * child.align[cross];
    child.place({corner, corner + size});
    pen += lengths[i] + gap;
  }
  return true;
}

Vec2 Grid::cell_size(float width) const {
  const int count = std::max(columns, 1);
  // A width of 100 without padding, in 4 columns with gaps of 4, gives cells of 22. At least one
  // column is assumed, which avoids dividing by zero.
  const float cell_width = (width - padding_size().x - gaps(count, gap)) / float(count);
  return {cell_width, cell_height > 0 ? cell_height : cell_width};
}

float Grid::content_height(float width) const {
  const size_t count = std::max(columns, 1);
  // Rounds up: 9 items in 4 columns take 3 rows, and no items take none.
  const size_t rows = (items().size() + count - 1) / count;
  return float(rows) * cell_size(width).y + gaps(rows, gap) + padding_size().y;
}

bool Grid::arrange(Rect& own) {
  const std::vector<Rect*> children = items();
  const Bounds room = inside(own);
  // Takes the full width, since the padding is subtracted inside.
  const Vec2 cell = cell_size(own.extent().x);
  const size_t count = std::max(columns, 1);
  for (size_t i = 0; i < children.size(); ++i) {
    const size_t row = i / count;
    // Empty cells in this row, nonzero only in the last: 6 children in 4 columns leave 2, and a
    // `justify` of 0.5 moves that row by one column. The minimum keeps the unsigned subtraction
    // from wrapping in fuller rows.
    const size_t missing = count - std::min(count, children.size() - row * count);
    const Vec2 step = Vec2(float(i % count) + float(missing) * justify, row) * (cell + gap);
    const Vec2 corner(room.min.x + step.x, room.max.y - step.y - cell.y);
    children[i]->place({corner, corner + cell});
  }
  return true;
}

ENGINE_COMPONENT(Stack) { describe_layout(type).field("axis", &Stack::axis); }

ENGINE_COMPONENT(Grid) {
  describe_layout(type).field("columns", &Grid::columns).field("cell_height", &Grid::cell_height);
}

}  // namespace engine
