#include "engine/widgets/texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Pixel to_pixel(Color color) {
  const float alpha = clamp01(color.a);
  return Vec4(glm::clamp(color.rgb(), 0.0F, 1.0F) * alpha, alpha) * 255.0F + 0.5F;
}

Bitmap clear_bitmap(glm::ivec2 size) { return {size, std::vector<Pixel>(size_t(size.x) * size.y)}; }

void Texture::set_pixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= bitmap_.size.x || y >= bitmap_.size.y) return;
  const int row = bitmap_.size.y - 1 - y;
  bitmap_.pixels[size_t(row) * bitmap_.size.x + x] = to_pixel(color);
  mark_changed(row, 1);
}

void Texture::paste(const Bitmap& source, glm::ivec2 top_left) {
  for (int y = 0; y < source.size.y; ++y) {
    std::copy_n(source.pixels.data() + size_t(y) * source.size.x, source.size.x,
                bitmap_.pixels.data() + size_t(top_left.y + y) * bitmap_.size.x + top_left.x);
  }
  mark_changed(top_left.y, source.size.y);
}

glm::ivec2 Texture::take_changed_rows() { return std::exchange(changed_rows_, glm::ivec2(0)); }

void Texture::mark_changed(int first_row, int count) {
  if (changed_rows_.x == changed_rows_.y) changed_rows_.x = first_row;
  changed_rows_ = {std::min(changed_rows_.x, first_row), std::max(changed_rows_.y, first_row + count)};
}

}  // namespace engine
