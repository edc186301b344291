/*
 * Turns colours into pixels multiplied by their alpha, and queues changes by top-left corner until
 * the renderer collects them.
 */
#include "engine/widgets/texture.h"

#include <algorithm>

namespace engine {

Pixel to_pixel(Color color) {
  const float alpha = clamp01(color.a);
  // Adding 0.5 rounds to the nearest step: a channel at 0.5 gives 127.5 + 0.5 = 128.
  return Vec4(glm::clamp(color.rgb(), 0.0F, 1.0F) * alpha, alpha) * 255.0F + 0.5F;
}

void Texture::set_pixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) return;
  Bitmap pixel({1, 1});
  pixel.at(0, 0) = to_pixel(color);
  write({x, size_.y - 1 - y}, std::move(pixel));
}

void Texture::paste(Bitmap source, glm::ivec2 top_left) { write(top_left, std::move(source)); }

// A picture repainted while it is out of sight would otherwise pile up its every version.
void Texture::write(glm::ivec2 corner, Bitmap pixels) {
  const glm::ivec2 end = corner + pixels.size;
  // Drops waiting writes that the new one covers whole; partly covered ones stay, in order.
  std::erase_if(writes_, [&](const Write& old) {
    return glm::all(glm::greaterThanEqual(old.corner, corner)) &&
           glm::all(glm::lessThanEqual(old.corner + old.pixels.size, end));
  });
  writes_.push_back({corner, std::move(pixels)});
}

}  // namespace engine
