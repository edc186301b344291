/*
 * Scrolls the first child by an offset, scrolled_, counted from the top or left. Layout calls
 * arrange, which measures the child, sets range_ and places the child shifted by the offset.
 * Drags, the wheel and the position methods change the offset after refreshing the range, while
 * update makes it coast or spring back. The thumb is drawn from the same two numbers and fades
 * with stirred_.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/painter.h"

namespace engine {
namespace {

constexpr float kWheelStep = 48;
constexpr float kFriction = 3.5F;  // these three are rates per second
constexpr float kSpring = 14;
constexpr float kVelocityFollow = 20;
constexpr float kRestingSpeed = 4;
constexpr float kResistance = 0.35F;  // of a drag beyond an end
constexpr float kThumbWidth = 2;
constexpr float kThumbTime = 0.8F;

}  // namespace

void ScrollView::wake() {
  Widget::wake();
  rect().touchable = rect().clips = true;
}

void ScrollView::refresh_range() {
  lay_out(node());
  arrange(rect());
}

float ScrollView::position() {
  refresh_range();
  // With nothing to scroll the share is 0, which reads as 1, the top, on a vertical view.
  const float share = range_ > 0 ? clamp01(scrolled_ / range_) : 0;
  return axis == Axis::vertical ? 1 - share : share;
}

void ScrollView::set_position(float position) {
  const float share = clamp01(axis == Axis::vertical ? 1 - position : position);
  // A share of 0 gives an offset of 0 whatever the range, so the layout can be spared.
  if (share > 0) refresh_range();
  scrolled_ = range_ * share;
  velocity_ = 0;
}

void ScrollView::reveal(Node& target) {
  const Rect* shown = Rect::of(target);
  if (!shown) return;
  refresh_range();
  lay_out(target);
  const auto in_view = [&](Vec2 corner) { return Vec2(node().to_local(target.to_world({corner, 0}))); };
  // Overhang at the low edges is negative and at the high edges positive. On a vertical view a
  // target 20 below the bottom gives -20 and scrolls 20 further; a target that overhangs both ends
  // gets the sum.
  const Vec2 before = glm::min(in_view(shown->bounds().min) - rect().bounds().min, 0.0F);
  const Vec2 beyond = glm::max(in_view(shown->bounds().max) - rect().bounds().max, 0.0F);
  scrolled_ =
      std::clamp(scrolled_ + (axis == Axis::vertical ? -(before + beyond).y : (before + beyond).x), 0.0F, range_);
  velocity_ = 0;
}

bool ScrollView::arrange(Rect& own) {
  Rect* content = node().children().empty() ? nullptr : Rect::of(*node().children().front());
  if (!content) return false;
  Bounds area = own.bounds();
  const bool vertical = axis == Axis::vertical;
  const float range = std::max(
      vertical ? content->wanted_height(area.size().x) - area.size().y : content->wanted_width() - area.size().x, 0.0F);
  // Clamps only when the range shrinks; otherwise an offset dragged past an end is left for update
  // to spring back.
  if (std::exchange(range_, range) > range) scrolled_ = std::min(scrolled_, range);
  const Vec2 shift = vertical ? Vec2(0, scrolled_) : Vec2(-scrolled_, 0);
  // A view of 100 with content of 250 has a range of 150: the area grows 150 downwards, and an
  // offset of 150 lifts its bottom back to the view's.
  vertical ? area.min.y -= range_ : area.max.x += range_;
  content->place({area.min + shift, area.max + shift});
  return true;
}

void ScrollView::update() {
  const float seconds = world().time.unscaled_delta;
  if (seconds <= 0) return;
  stirred_ = dragging_ || std::abs(velocity_) > kRestingSpeed ? kThumbTime : std::max(stirred_ - seconds, 0.0F);
  if (dragging_) {
    // The speed follows the drag gradually, a third of the way per frame at 60 frames a second, so
    // holding still before letting go takes the fling away.
    velocity_ = lerp(velocity_, std::exchange(dragged_this_frame_, 0.0F) / seconds, seconds * kVelocityFollow);
    return;
  }
  const float inside = std::clamp(scrolled_, 0.0F, range_);
  if (inside != scrolled_) {
    // The last half unit is closed at once, as easing alone would only creep towards the end.
    scrolled_ = std::abs(inside - scrolled_) < 0.5F ? inside : lerp(scrolled_, inside, seconds * kSpring);
    velocity_ = 0;
  } else if (std::abs(velocity_) > kRestingSpeed) {
    scrolled_ += velocity_ * seconds;
    velocity_ *= std::exp(-kFriction * seconds);
  }
}

void ScrollView::paint(Painter& painter, const Bounds& bounds) const {
  if (range_ < 1 || axis != Axis::vertical) return;
  const float view = bounds.size().y;
  // A view of 100 over a range of 300 gets a thumb 25 long, which travels the other 75.
  const float length = view * view / (view + range_);
  const float top = bounds.max.y - (view - length) * scrolled_ / range_;
  painter.solid({{bounds.max.x - kThumbWidth, top - length}, {bounds.max.x, top}},
                thumb_color.with_alpha(thumb_color.a * stirred_ / kThumbTime));
}

void ScrollView::on_drag_begin(const Pointer& /*pointer*/) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollView::on_drag(const Pointer& pointer) {
  refresh_range();
  const std::optional<Vec2> from = screen_to_local(node(), pointer.position - pointer.delta);
  const std::optional<Vec2> to = screen_to_local(node(), pointer.position);
  if (!from || !to) return;
  const float step = axis == Axis::vertical ? to->y - from->y : from->x - to->x;
  const float reached = scrolled_ + step;
  // Only the part of a step that goes further out is resisted. With a range of 100, a step of 15
  // from 95 reaches 110 and stops at 103.5; a step back counts in full.
  const float limit = std::clamp(reached, std::min(scrolled_, 0.0F), std::max(scrolled_, range_));
  scrolled_ = limit + (reached - limit) * kResistance;
  // Adds up, since several drags may arrive before update turns them into a speed.
  dragged_this_frame_ += step;
}

void ScrollView::on_drag_end(const Pointer& /*pointer*/) { dragging_ = false; }

void ScrollView::on_wheel(float notches_up) {
  stirred_ = kThumbTime;
  refresh_range();
  scrolled_ = std::clamp(scrolled_ - notches_up * kWheelStep, 0.0F, range_);
  velocity_ = 0;
}

ENGINE_COMPONENT(ScrollView) { type.field("axis", &ScrollView::axis).field("thumb_color", &ScrollView::thumb_color); }

}  // namespace engine
