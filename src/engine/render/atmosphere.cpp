/*
 * Computes the colors of the sky and hands the scene's atmosphere, sky and lights to the renderer.
 * Atmospheres add themselves to the stage while enabled, whereas a sky or a light leaves its mark
 * on the draw queue when it is drawn. The values that can be set per component are registered by
 * name at the top.
 */
#include "engine/render/atmosphere.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/registry.h"

namespace engine {

ENGINE_COMPONENT(Atmosphere) {
  type.field("sky_top", &Air::sky_top)
      .field("sky_middle", &Air::sky_middle)
      .field("horizon", &Air::horizon)
      .field("sea_deep", &Air::sea_deep)
      .field("sea_far", &Air::sea_far)
      .field("sea_shallow", &Air::sea_shallow)
      .field("light", &Air::light)
      .field("ambient", &Air::ambient)
      .field("sun", &Air::sun)
      .field("fog", &Air::fog)
      .field("light_direction", &Air::light_direction)
      .field("sun_position", &Air::sun_position)
      .field("sun_size", &Air::sun_size)
      .field("crescent", &Air::crescent)
      .field("night", &Air::night)
      .field("fog_range", &Air::fog_range)
      .field("swell", &Air::swell);
}

ENGINE_COMPONENT(Sky) {}

ENGINE_COMPONENT(PointLight) { type.field("color", &PointLight::color).field("intensity", &PointLight::intensity); }

Vec3 Air::toward_sun() const {
  const Vec2 angle = glm::radians(sun_position);
  // Takes degrees, x around the vertical axis and y above the horizon, and gives a unit vector:
  // (0, 0) is +z, (90, 0) is +x and (0, 90) is straight up.
  return {std::sin(angle.x) * std::cos(angle.y), std::sin(angle.y), std::cos(angle.x) * std::cos(angle.y)};
}

Vec3 Air::sky_color(Vec3 direction) const {
  // The whole gradient lies in the few degrees of sky that a camera on the water sees.
  constexpr float kTopOfView = 0.32F;
  constexpr float kHaloStrength = 0.27F;
  constexpr float kHaloTightness = 290;
  // Height 1 is reached at direction.y = 0.32, about 19 degrees up for a unit vector. The two
  // blends overlap between 0.25 and 0.42, so no band shows the middle color alone.
  const float height = direction.y / kTopOfView;
  const Vec3 low = glm::mix(horizon.rgb(), sky_middle.rgb(), glm::smoothstep(-0.05F, 0.42F, height));
  const Vec3 plain = glm::mix(low, sky_top.rgb(), glm::smoothstep(0.25F, 1.05F, height));
  const Vec3 off_sun = direction - toward_sun();
  // The halo falls to half where the squared distance is 1/290, some 3.4 degrees from the sun. A
  // sun_size of 0 removes it.
  return plain + sun.rgb() * kHaloStrength * clamp01(sun_size) / (1 + glm::dot(off_sun, off_sun) * kHaloTightness);
}

void Atmosphere::on_enable() { stage().atmospheres.emplace_back(this); }

// Undoes on_enable(), so the stage keeps no pointer to a disabled atmosphere.
void Atmosphere::on_disable() { std::erase(stage().atmospheres, this); }

void Sky::draw(DrawQueue& queue) const { queue.sky = true; }

void PointLight::draw(DrawQueue& queue) const {
  const auto distance = [&](const PointLight& light) {
    return glm::distance(light.node().world_position(), queue.eye);
  };
  // The queue holds one light, the nearest to the eye, whatever the drawing order; at equal
  // distance the earlier one stays.
  if (!queue.point_light || distance(*this) < distance(*queue.point_light)) queue.point_light = this;
}

}  // namespace engine
