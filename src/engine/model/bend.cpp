/*
 * Rolls the line from `from` to `to` into a circular arc and adds a sideways wave that grows
 * towards the tip. pose works out the frame, curvature and phase for one moment, and apply moves a
 * single point by them.
 */
#include "engine/model/bend.h"

#include "engine/model/geometry.h"

namespace engine {

Bend::Pose Bend::pose(double time) const {
  // An arc's formula divides by its curvature.
  constexpr float kLeastCurvature = 1e-3F;
  const float length = glm::distance(from, to);
  const Vec3 along = (to - from) / length;
  // The part of toward at right angles to the spine. It is zero when the two are parallel, and
  // normalising that would give NaN.
  const Vec3 aside = toward - along * glm::dot(toward, along);
  const float curvature = glm::radians(angle) / length;
  return {along, glm::length(aside) > 0 ? glm::normalize(aside) : Vec3(0), length,
          std::abs(curvature) < kLeastCurvature ? kLeastCurvature : curvature,
          float(std::fmod(time * wave_speed, 1.0)) * kTurn};
}

Vec3 Bend::apply(Vec3 point, double time) const {
  if (straight()) return point;
  const Pose now = pose(time);
  // Points behind `from` get a reach of 0, which cancels every term below and leaves them in
  // place.
  const float reach = std::max(glm::dot(point - from, now.along), 0.0F);
  const float share = reach / now.length;
  const float offset = glm::dot(point - from, now.aside);
  const float swung = offset + wave * share * std::sin(share * wave_count * kTurn - now.phase);
  const float turn = reach * now.curvature;
  // 1 - cos(turn) written as 2 sin²(turn / 2), which keeps its precision for small turns.
  const float half_sine = std::sin(turn / 2);
  // The arc's centre lies 1 / curvature to the side, so a point's offset shortens its radius. With
  // the default spine and an angle of 90, curvature is 1.571 and the tip (0, 1, 0) lands at
  // (0.637, 0.637, 0).
  return point + now.along * (std::sin(turn) * (1 / now.curvature - swung) - reach) +
         now.aside * (2 * half_sine * half_sine / now.curvature + swung * std::cos(turn) - offset);
}

}  // namespace engine
