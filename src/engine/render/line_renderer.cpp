/*
 * Turns lines and trails into ribbons of points, each with its own width and colour, and hands
 * them to the draw queue. A line is worked out from its points on every draw. A trail gathers
 * marks in late_update and draw just reads them, so a trail that is not updated stops growing.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_COMPONENT(LineRenderer) {
  type.field("points", &LineRenderer::points)
      .field("world_space", &LineRenderer::world_space)
      .field("loop", &LineRenderer::loop)
      .property("width", &LineRenderer::set_width)
      .field("start_width", &LineRenderer::start_width)
      .field("end_width", &LineRenderer::end_width)
      .property("color", &LineRenderer::set_color)
      .field("start_color", &LineRenderer::start_color)
      .field("end_color", &LineRenderer::end_color)
      .field("dashes", &LineRenderer::dashes)
      .field("additive", &LineRenderer::additive);
}

ENGINE_COMPONENT(Trail) {
  type.field("lifetime", &Trail::lifetime)
      .field("width", &Trail::width)
      .field("color", &Trail::color)
      .field("additive", &Trail::additive)
      .field("emitting", &Trail::emitting)
      .method("clear", &Trail::clear);
}

void LineRenderer::draw(DrawQueue& queue) const {
  if (points.size() < 2) return;
  const Mat4 to_world = world_space ? Mat4(1) : node().world_matrix();
  // A loop takes one step more, and the remainder below leads it back to the start: three points
  // give 0, 1, 2, 0.
  const size_t last = loop ? points.size() : points.size() - 1;
  std::vector<DrawQueue::LinePoint> ribbon;
  for (size_t i = 0; i <= last; ++i) {
    // Counts points, not distance, so uneven spacing makes width and colour change unevenly.
    const float along = float(i) / float(last);
    ribbon.push_back({to_world * Vec4(points[i % points.size()], 1), lerp(start_width, end_width, along),
                      lerp(start_color, end_color, along)});
  }
  if (dashes <= 0) return queue.line(ribbon, additive);

  // Dashes run straight from the first point to the last. Only the fraction of the offset counts,
  // so sliding by a whole dash and gap looks the same.
  const auto at = [&, &from = ribbon.front(), &to = ribbon.back()](float dash) {
    const float along = (dash - glm::fract(dash_offset)) / float(dashes);
    return DrawQueue::LinePoint{lerp(from.position, to.position, along), lerp(from.width, to.width, along),
                                lerp(from.color, to.color, along)};
  };
  // One dash more than asked fills the end as the rest slide back: with 4 dashes and an offset of
  // 0.25, the last starts at 3.75 / 4, or 0.94 of the way.
  for (int dash = 0; dash <= dashes; ++dash) queue.line(std::vector{at(float(dash)), at(float(dash) + 0.5F)}, additive);
}

void Trail::on_disable() {
  Drawable::on_disable();
  // Otherwise the trail would stretch from its old place when enabled again.
  clear();
}

void Trail::late_update() {
  const double now = world().time.elapsed;
  while (!marks_.empty() && now - marks_.front().time >= lifetime) marks_.pop_front();
  const Vec3 here = node().world_position();
  // A node at rest adds no marks, and its trail shrinks away.
  if (emitting && (marks_.empty() || marks_.back().position != here)) marks_.push_back({here, now});
}

void Trail::draw(DrawQueue& queue) const {
  std::vector<DrawQueue::LinePoint> ribbon;
  for (const Mark& mark : marks_) {
    // With a lifetime of 0.3, a mark 0.1 old keeps two thirds of its width and alpha.
    const float fresh = clamp01(1 - float(world().time.elapsed - mark.time) / lifetime);
    ribbon.push_back({mark.position, width * fresh, color.with_alpha(color.a * fresh)});
  }
  queue.line(ribbon, additive);
}

}  // namespace engine
