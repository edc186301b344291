// Where the interface of one frame can differ from the one before, so that a kept picture of it needs drawing again
// only there. A frame of a fight changes a bar, a number and a splash of letters; the rest stays as it was.
#pragma once

#include <map>
#include <vector>

#include "engine/widgets/painter.h"

namespace engine {

// Whole pixels from the bottom left, its max outside it.
struct PixelBox {
  glm::ivec2 min{0}, max{0};

  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  long area() const { return empty() ? 0 : long(max.x - min.x) * (max.y - min.y); }
  PixelBox joined(const PixelBox& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  PixelBox overlap(const PixelBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const PixelBox&) const = default;
};

// The parts of each texture that were written since the last frame, in texels from its top left.
using TextureWrites = std::map<const Texture*, std::vector<PixelBox>>;

// A frame's triangles in the order they are drawn: what decides each one's pixels, and the pixels it can touch.
class FrameTriangles {
 public:
  // Those of a draw list meant for a target of this size. A triangle that samples a part of its texture written since
  // the last frame counts as one that the last frame did not have. One that covers no pixel is left out.
  void set(const DrawList& list, glm::ivec2 target_size, const TextureWrites& written);

  size_t size() const { return keys_.size(); }
  // Their area in pixels, where they overlap as often as they do.
  double covered() const { return covered_; }

  // Adds to `selection` the indices of those of the list's triangles that touch the box, in batches of their own
  // clipped to it. The list is the one they were set from.
  void select(const DrawList& list, const PixelBox& box, DrawList& selection) const;

 private:
  friend std::vector<PixelBox> changed_areas(const FrameTriangles&, const FrameTriangles&, size_t);

  std::vector<uint64_t> keys_;
  std::vector<PixelBox> boxes_;
  std::vector<uint32_t> batches_, first_indices_;  // where each one is in the list
  double covered_ = 0;
};

// At most `most` boxes, no two of which overlap, that between them cover every pixel where the two frames can differ.
// A triangle that only one of them has changes its pixels; so does one that both have, if the triangles that they
// share come in another order.
std::vector<PixelBox> changed_areas(const FrameTriangles& before, const FrameTriangles& after, size_t most);

}  // namespace engine
