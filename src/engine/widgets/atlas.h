// Keeps what widgets rasterise (letters, sprites, boxes) on one texture, so that a canvas takes few draws.
// When that is full it starts afresh, and what is still shown moves onto the fresh page a few patches a frame.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/widgets/rect.h"
#include "engine/widgets/texture.h"

namespace engine {

struct Patch {
  std::shared_ptr<Texture> texture;  // none for an empty one
  glm::ivec2 corner{0};              // its top left in the texture
  glm::ivec2 size{0};
  glm::ivec2 bearing{0};  // for its maker's own use
};

// Tells apart the things that are rasterised.
template <class... Parts>
size_t patch_key(const Parts&... parts) {
  size_t key = 0;
  const auto mix = [&key](size_t part) {
    key = (key ^ part) * 0x9E3779B97F4A7C15ULL;
    key ^= key >> 29;
    ++key;
  };
  (mix(std::hash<Parts>()(parts)), ...);
  return key;
}

class Atlas {
 public:
  struct Made {
    Bitmap bitmap;
    glm::ivec2 bearing{0};
  };

  // The reference lasts until the next call.
  template <class Make>
  const Patch& get(size_t key, Make&& make) {
    follow_frame();
    const auto found = patches_.find(key);
    if (found == patches_.end()) return add(key, make());
    return moves_now(found->second) ? add(key, make()) : found->second;
  }

 private:
  const Patch& add(size_t key, Made made);
  Patch alone(const Bitmap& bitmap);
  Patch on_page(const Bitmap& bitmap);
  void start_page();
  void follow_frame();
  // Whether a patch asked for is on the page that gave way, and is rasterised again on the fresh one now.
  bool moves_now(const Patch& patch);
  void drop_patches_on(const std::shared_ptr<Texture>& page);

  struct Shelf {
    int top, height, used;
  };

  std::unordered_map<size_t, Patch> patches_;
  std::shared_ptr<Texture> page_;
  int64_t page_started_ = 0;  // the frame
  // The page before, while patches on it are still shown; they move to the fresh page a few at a time.
  std::shared_ptr<Texture> retiring_;
  bool retiring_shown_ = false;  // in this frame
  int moves_left_ = 0;           // in this frame
  int moved_onto_page_ = 0;
  int64_t frame_ = -1;
  std::vector<Shelf> shelves_;
  size_t pixels_alone_ = 0;
};

}  // namespace engine
