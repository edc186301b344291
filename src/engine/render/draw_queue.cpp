/*
 * Turns sprites, flat quads and lines into the one form the queue keeps, four corners in world
 * space with a look. A sprite passes through quad, while a line adds its own quads, one for each
 * stretch between two points.
 */
#include "engine/render/draw_queue.h"

namespace engine {

// The axes must have length 1, since sprite sizes are multiplied by them. The air is kept by
// reference and must outlive the queue.
DrawQueue::DrawQueue(const Mat4& camera_to_world, const Air& lit_by)
    : eye(camera_to_world[3]),
      right(camera_to_world[0]),
      up(camera_to_world[1]),
      forward(camera_to_world[2]),
      air(lit_by) {}

void DrawQueue::sprite(Vec3 centre, Vec2 size, float roll, Color color, const SpriteLook& look) {
  const float sine = std::sin(glm::radians(roll));
  const float cosine = std::cos(glm::radians(roll));
  // At a roll of 90 the picture's right points up and its top points left.
  quad(centre, (right * cosine + up * sine) * size.x / 2.0F, (up * cosine - right * sine) * size.y / 2.0F, color, look);
}

void DrawQueue::quad(Vec3 centre, Vec3 half_right, Vec3 half_up, Color color, const SpriteLook& look) {
  if (color.a <= 0) return;
  // The v coordinate is 0 at the top edge and 1 at the bottom.
  quads.push_back({{{centre - half_right - half_up, {0, 1}, color},
                    {centre + half_right - half_up, {1, 1}, color},
                    {centre + half_right + half_up, {1, 0}, color},
                    {centre - half_right + half_up, {0, 0}, color}},
                   look});
}

void DrawQueue::line(std::span<const LinePoint> points, bool additive) {
  // The ribbon's picture fades out at both edges, which keeps a thin line smooth.
  constexpr float kWithSoftEdges = 1.6F;
  const auto edges = [&](size_t i) {
    const LinePoint& point = points[i];
    // Runs from the point before to the point after, or from the point itself at an end, so
    // stretches that meet share one edge.
    const Vec3 heading = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const Vec3 across = glm::cross(heading, point.position - eye);
    // Where the heading is zero or points straight at the eye, the ribbon shrinks to no width
    // instead of normalising a zero vector.
    const Vec3 half = glm::length(across) > 0 ? glm::normalize(across) * point.width * kWithSoftEdges / 2.0F : Vec3(0);
    return std::pair<Corner, Corner>{{point.position - half, {0, 0.5F}, point.color},
                                     {point.position + half, {1, 0.5F}, point.color}};
  };
  for (size_t i = 1; i < points.size(); ++i) {
    const auto [from_left, from_right] = edges(i - 1);
    const auto [to_left, to_right] = edges(i);
    quads.push_back({{from_left, from_right, to_right, to_left}, {.shape = SpriteShape::ribbon, .additive = additive}});
  }
}

}  // namespace engine
