#include "engine/widgets/atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kFirstPage = 1024;
constexpr int kLargestPage = 4096;
// A larger picture has a texture of its own. A screenful of them, as on the map, would fill a page at once, and a new
// page drops every patch of the last, which are then all rasterised again.
constexpr int kLargestShared = 200;
constexpr size_t kMostPixelsAlone = 24'000'000;
// Clear pixels around a patch, so that filtering never reads its neighbour.
constexpr int kGutter = 1;
constexpr int kShelfStep = 8;

}  // namespace

const Patch& Atlas::add(size_t key, const Made& made) {
  const Bitmap& bitmap = made.bitmap;
  Patch patch;
  if (!bitmap.pixels.empty()) {
    patch = std::max(bitmap.size.x, bitmap.size.y) > kLargestShared ? alone(bitmap) : on_page(bitmap);
    patch.texture->paste(bitmap, patch.corner);
    patch.size = bitmap.size;
    patch.bearing = made.bearing;
  }
  return patches_[key] = std::move(patch);
}

Patch Atlas::alone(const Bitmap& bitmap) {
  if (pixels_alone_ > kMostPixelsAlone) {
    std::erase_if(patches_, [this](const auto& entry) { return entry.second.texture != page_; });
    pixels_alone_ = 0;
  }
  pixels_alone_ += bitmap.pixels.size();
  return {std::make_shared<Texture>(bitmap.size)};
}

Patch Atlas::on_page(const Bitmap& bitmap) {
  if (!page_) start_page();
  const int side = page_->bitmap().size.x;
  const int width = bitmap.size.x + kGutter;
  const int height = (bitmap.size.y + kGutter + kShelfStep - 1) / kShelfStep * kShelfStep;

  // A patch may take the lowest shelf up to a quarter taller than itself: pictures of many sizes, each on a shelf of
  // its own height, would fill the page with gaps long before its pixels are used.
  const auto fits = [&](const Shelf& s) {
    return s.height >= height && s.height * 4 <= height * 5 && s.used + width <= side;
  };
  auto shelf = shelves_.end();
  for (auto s = shelves_.begin(); s != shelves_.end(); ++s) {
    if (fits(*s) && (shelf == shelves_.end() || s->height < shelf->height)) shelf = s;
  }
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? kGutter : shelves_.back().top + shelves_.back().height;
    if (top + height > side) return start_page(), on_page(bitmap);
    shelf = shelves_.insert(shelves_.end(), {top, height, kGutter});
  }
  return {page_, {std::exchange(shelf->used, shelf->used + width), shelf->top}};
}

// Each page is larger than the last, since one frame alone may have filled it.
void Atlas::start_page() {
  const int side = page_ ? std::min(page_->bitmap().size.x * 2, kLargestPage) : kFirstPage;
  std::erase_if(patches_, [this](const auto& entry) { return entry.second.texture == page_; });
  shelves_.clear();
  page_ = std::make_shared<Texture>(glm::ivec2(side));
}

}  // namespace engine
