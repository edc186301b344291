#include "engine/widgets/atlas.h"

#include <algorithm>
#include <bit>

#include "engine/scene/world.h"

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
// A fight at 1080x1920 shows some 400 letters and boxes, which took 50 ms a frame for four frames to rasterise again
// all at once. A few dozen a frame cost a few milliseconds.
constexpr int kMovesPerFrame = 32;

}  // namespace

const Patch& Atlas::add(size_t key, Made made) {
  Bitmap& bitmap = made.bitmap;
  Patch patch;
  if (!bitmap.pixels.empty()) {
    patch = std::max(bitmap.size.x, bitmap.size.y) > kLargestShared ? alone(bitmap) : on_page(bitmap);
    patch.size = bitmap.size;
    patch.bearing = made.bearing;
    patch.texture->paste(std::move(bitmap), patch.corner);
  }
  return patches_[key] = std::move(patch);
}

void Atlas::follow_frame() {
  const int64_t frame = world().time.frame;
  if (frame == frame_) return;
  frame_ = frame;
  moves_left_ = kMovesPerFrame;
  // A frame that showed nothing from the page that gave way lets it go.
  if (retiring_ && !retiring_shown_) {
    drop_patches_on(retiring_);
    retiring_.reset();
  }
  retiring_shown_ = false;
}

bool Atlas::moves_now(const Patch& patch) {
  if (!retiring_ || patch.texture != retiring_) return false;
  retiring_shown_ = true;
  if (moves_left_ == 0) return false;
  --moves_left_;
  ++moved_onto_page_;
  return true;
}

void Atlas::drop_patches_on(const std::shared_ptr<Texture>& page) {
  std::erase_if(patches_, [&page](const auto& entry) { return entry.second.texture == page; });
}

Patch Atlas::alone(const Bitmap& bitmap) {
  if (pixels_alone_ > kMostPixelsAlone) {
    std::erase_if(patches_, [this](const auto& entry) {
      return entry.second.texture != page_ && entry.second.texture != retiring_;
    });
    pixels_alone_ = 0;
  }
  pixels_alone_ += bitmap.pixels.size();
  // The software renderer compiles its shaders again for a texture whose sides are not powers of two, and holds them
  // for good; where rounding up costs little, as for the title's logo, the texture is rounded up.
  const glm::ivec2 rounded(std::bit_ceil(unsigned(bitmap.size.x)), std::bit_ceil(unsigned(bitmap.size.y)));
  const bool cheap = size_t(rounded.x) * size_t(rounded.y) * 4 <= bitmap.pixels.size() * 5;  // a quarter more at most
  return {std::make_shared<Texture>(cheap ? rounded : bitmap.size)};
}

Patch Atlas::on_page(const Bitmap& bitmap) {
  if (!page_) start_page();
  const glm::ivec2 room = page_->size();
  const int width = bitmap.size.x + kGutter;
  const int height = (bitmap.size.y + kGutter + kShelfStep - 1) / kShelfStep * kShelfStep;

  // Of the shelves with room that are at most twice as high, the least high. A shelf for each height alone would fill
  // the page's height long before its room: a frame of a fight shows letters and boxes of a dozen heights.
  auto shelf = shelves_.end();
  for (auto s = shelves_.begin(); s != shelves_.end(); ++s) {
    const bool fits = s->height >= height && s->height <= 2 * height && s->used + width <= room.x;
    if (fits && (shelf == shelves_.end() || s->height < shelf->height)) shelf = s;
  }
  if (shelf == shelves_.end()) {
    const int top = shelves_.empty() ? kGutter : shelves_.back().top + shelves_.back().height;
    if (top + height > room.y) return start_page(), on_page(bitmap);
    shelf = shelves_.insert(shelves_.end(), {top, height, kGutter});
  }
  return {page_, {std::exchange(shelf->used, shelf->used + width), shelf->top}};
}

// A page that is filled in the frame it was started, or while what is shown of the page before is still moving onto
// it, is too small for what the screen shows: one of twice the room takes its place, twice as wide, then twice as
// high, so that its sides stay powers of two. One filled over many frames holds letters and boxes that are mostly no
// longer shown, and a page of the same size takes its place: growing each time would take the memory of every size of
// letter ever shown. Either way the full page retires, and the patches on it that are still shown move over.
void Atlas::start_page() {
  const int64_t frame = world().time.frame;
  const bool too_small = page_ && (page_started_ == frame || (retiring_ && moved_onto_page_ > 0));
  glm::ivec2 size = page_ ? page_->size() : glm::ivec2(kFirstPage);
  if (too_small && size.y < kLargestPage) size = size.x == size.y ? glm::ivec2(size.x * 2, size.y) : glm::ivec2(size.x);
  if (retiring_) drop_patches_on(retiring_);
  retiring_ = std::move(page_);
  retiring_shown_ = true;  // its patches were drawn in this frame until now
  moved_onto_page_ = 0;
  shelves_.clear();
  page_ = std::make_shared<Texture>(size);
  page_started_ = frame;
}

}  // namespace engine
