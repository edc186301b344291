/*
 * Registers the sprite for content and queues it either as a quad fixed in its node's plane or as
 * one that turns to the camera.
 */
#include "engine/render/sprite.h"

#include "engine/render/atmosphere.h"
#include "engine/scene/registry.h"

namespace engine {

ENGINE_COMPONENT(Sprite) {
  type.field("shape", &Sprite::shape)
      .field("picture", &Sprite::picture)
      .field("size", &Sprite::size)
      .field("color", &Sprite::color)
      .property("alpha", &Sprite::set_alpha)
      .field("additive", &Sprite::additive)
      .field("lit", &Sprite::lit)
      .field("billboard", &Sprite::billboard)
      .field("night_only", &Sprite::night_only);
}

void Sprite::draw(DrawQueue& queue) const {
  const Color shown = night_only ? color.with_alpha(color.a * queue.air.night) : color;
  const SpriteLook look{shape, picture, additive, lit};
  const Mat4 matrix = node().world_matrix();
  const Vec3 right = matrix[0] * size.x;
  const Vec3 up = matrix[1] * size.y;
  // The matrix columns carry the node's scale. A quad is given half sides, a billboard full
  // lengths, and of the node's own rotation a billboard keeps just the roll.
  if (!billboard) return queue.quad(matrix[3], right / 2.0F, up / 2.0F, shown, look);
  queue.sprite(matrix[3], {glm::length(right), glm::length(up)}, node().euler.z, shown, look);
}

}  // namespace engine
