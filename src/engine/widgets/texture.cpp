#include "engine/widgets/texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Pixel to_pixel(Color color) {
  const float alpha = clamp01(color.a);
  return Vec4(glm::clamp(color.rgb(), 0.0F, 1.0F) * alpha, alpha) * 255.0F + 0.5F;
}

void Texture::set_pixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= bitmap_.size.x || y >= bitmap_.size.y) return;
  const int row = bitmap_.size.y - 1 - y;
  bitmap_.at(x, row) = to_pixel(color);
  mark_changed(row, 1);
}

void Texture::paste(const Bitmap& source, glm::ivec2 top_left) {
  for (int y = 0; y < source.size.y; ++y) {
    std::copy_n(&source.at(0, y), source.size.x, &bitmap_.at(top_left.x, top_left.y + y));
  }
  mark_changed(top_left.y, source.size.y);
}

glm::ivec2 Texture::take_changed_rows() { return std::exchange(changed_rows_, glm::ivec2(0)); }

void Texture::mark_changed(int first_row, int count) {
  if (changed_rows_.x == changed_rows_.y) changed_rows_.x = first_row;
  changed_rows_ = {std::min(changed_rows_.x, first_row), std::max(changed_rows_.y, first_row + count)};
}

}  // namespace engine
