/*
 * Places stars, sun, moon and glitter around the camera as sprites, afresh on each call. Places
 * and sizes come from scatter, keyed by the number of the star or dash, so they hold still from
 * frame to frame while twinkle varies their brightness with time. The queue's eye, forward and air
 * must be set beforehand.
 */
#include "engine/render/sky_lights.h"

#include "engine/model/geometry.h"
#include "engine/render/atmosphere.h"

namespace engine {
namespace {

constexpr float kSkyDistance = 400;

// 0..1 and back, at a pace and from a start of its own.
float twinkle(int number, double time) {
  return 0.5F + 0.5F * float(std::sin(time * (1.2 + 2 * scatter(number, 7)) + scatter(number, 8) * kTurn));
}

void queue_stars(DrawQueue& queue, double time) {
  constexpr int kStars = 1100;
  constexpr float kInView = 0.8F;
  // Fog hides the stars: at full night a far range of 80 gives none, 130 half and 180 all of their
  // light.
  const float darkness = queue.air.night * queue.air.night * clamp01(queue.air.fog_range.y / 100 - 0.8F);
  if (darkness < 0.05F) return;
  for (int star = 0; star < kStars; ++star) {
    const float height = 0.03F + 0.6F * scatter(star, 1);
    const float around = scatter(star, 2) * kTurn;
    const Vec3 direction = glm::normalize(Vec3(std::sin(around), height, std::cos(around)));
    // Skips stars more than about 37 degrees from where the camera looks.
    if (glm::dot(direction, queue.forward) < kInView) continue;
    const float rank = scatter(star, 3);
    const bool bright = rank > 0.93F;
    const float alpha = darkness * glm::smoothstep(0.02F, 0.2F, height) * (0.55F + 0.45F * twinkle(star, time));
    queue.sprite(queue.eye + direction * kSkyDistance, Vec2(bright ? 5 : 0.9F + rank * rank), 0,
                 Color().with_alpha(alpha), {.shape = bright ? SpriteShape::sparkle : SpriteShape::disc});
  }
}

}  // namespace

void queue_sun_and_stars(DrawQueue& queue, double time) {
  queue_stars(queue, time);
  const Air& air = queue.air;
  const Vec3 centre = queue.eye + air.toward_sun() * kSkyDistance;
  // sun_size is the radius in degrees: 2 gives a sprite about 28 wide at this distance. Below 1
  // the alpha fades as well.
  const Vec2 size(2 * kSkyDistance * glm::radians(air.sun_size));
  const Vec3 bright = glm::min(air.sun.rgb() * 1.2F + 0.08F, 1.0F);
  const float alpha = clamp01(air.sun_size) * air.sun.a;
  // Disc and moon share one alpha, so a crescent of 0.25 shows them at 0.75 and 0.25.
  queue.sprite(centre, size, 0, {bright.r, bright.g, bright.b, alpha * (1 - air.crescent)}, {});
  queue.sprite(centre, size, 0, {bright.r, bright.g, bright.b, alpha * air.crescent}, {.shape = SpriteShape::moon});
}

void queue_glitter(DrawQueue& queue, double time) {
  constexpr int kDashes = 230;
  constexpr float kNearest = 11, kFarthest = 240;
  const Air& air = queue.air;
  const float strength = clamp01(air.sun_size) * air.sun.a * clamp01(air.sun_position.y / 2 + 1);
  if (strength <= 0) return;

  const Vec3 heading = glm::normalize(air.toward_sun() * Vec3(1, 0, 1));
  const Vec3 across{heading.z, 0, -heading.x};
  const Vec3 bright = glm::min(air.sun.rgb() * 1.1F, 1.0F);
  for (int dash = 0; dash < kDashes; ++dash) {
    const float shown = clamp01(twinkle(dash, time) * 2.2F - 0.7F);
    // Even steps in the exponent multiply the distance, which crowds dashes near the eye: an
    // exponent of 0 gives 11, 0.5 about 51 and 1 gives 240.
    const float distance = kNearest * std::pow(kFarthest / kNearest, std::pow(scatter(dash, 1), 0.8F));
    // Two random numbers added together gather the dashes around the middle of the path, which
    // widens with distance.
    const float aside = (scatter(dash, 2) + scatter(dash, 3) - 1) * (1.1F + distance * 0.06F);
    const Vec3 place = queue.eye * Vec3(1, 0, 1) + heading * distance + across * aside + Vec3(0, 0.05F, 0);
    // Growing with distance makes up for perspective, so far dashes don't shrink to nothing.
    const Vec2 size = Vec2((0.012F + 0.022F * scatter(dash, 4)) * shown, 0.0019F) * (distance + 7);
    queue.sprite(place, size, 0, {bright.r, bright.g, bright.b, 0.9F * strength * clamp01(shown * 3)}, {});
  }
}

}  // namespace engine
