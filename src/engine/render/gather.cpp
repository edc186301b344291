/*
 * Fills one queue for a camera: the drawables add themselves, then each particle becomes a quad or
 * a sprite. Handles may have gone dead, so they are tested before the layer check. Sorting is left
 * to whoever draws the queue.
 */
#include "engine/render/gather.h"

#include "engine/animation/particle_system.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void queue_particles(const ParticleSystem& system, DrawQueue& queue) {
  std::vector<ParticleSprite> sprites;
  system.append_sprites(sprites);
  const SpriteLook look{.shape = system.shape, .additive = system.additive, .lit = !system.additive};
  for (const ParticleSprite& sprite : sprites) {
    if (system.facing == ParticleFacing::up) {
      // Flat particles turn about the vertical, and the turned x and z axes become their half
      // axes.
      const Mat4 turned = rotation_matrix({0, sprite.angle, 0});
      queue.quad(sprite.position, turned[0] * sprite.size.x / 2.0F, turned[2] * sprite.size.y / 2.0F, sprite.color,
                 look);
      continue;
    }
    float roll = sprite.angle;
    // Points the sprite's top along its motion as seen on screen: moving right gives -90 degrees,
    // on top of the particle's own angle.
    if (system.facing == ParticleFacing::velocity)
      roll += glm::degrees(std::atan2(-glm::dot(sprite.velocity, queue.right), glm::dot(sprite.velocity, queue.up)));
    queue.sprite(sprite.position, sprite.size, roll, sprite.color, look);
  }
}

}  // namespace

DrawQueue gather(const Camera& camera) {
  DrawQueue queue(camera.camera_to_world(), camera.air());
  for (const Handle<Drawable>& drawable : stage().drawables) {
    if (drawable && camera.sees(drawable->node())) drawable->draw(queue);
  }
  for (const Handle<ParticleSystem>& system : service<ActiveParticles>().systems()) {
    if (system && camera.sees(system->node())) queue_particles(*system, queue);
  }
  return queue;
}

}  // namespace engine
