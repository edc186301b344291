#include "engine/widgets/changed_areas.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The key of a triangle whose pixels may differ from any other's.
constexpr uint64_t kChanged = 0;

uint64_t mix(uint64_t key, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) key = (key ^ bytes[i]) * 0x100000001B3ULL;
  return key;
}

// The pixels whose centres a triangle within these corners can cover.
PixelBox pixels_under(Vec2 min, Vec2 max) { return {glm::ivec2(glm::floor(min)), glm::ivec2(glm::ceil(max))}; }

bool touches_any(const PixelBox& box, const std::vector<PixelBox>& others) {
  return std::ranges::any_of(others, [&](const PixelBox& other) { return !box.overlap(other).empty(); });
}

// Adds a box to boxes that do not overlap, joining it with those it overlaps, and those with any that they then do.
void add_apart(std::vector<PixelBox>& boxes, PixelBox box) {
  for (auto other = boxes.begin(); other != boxes.end();) {
    if (box.overlap(*other).empty()) {
      ++other;
      continue;
    }
    box = box.joined(*other);
    boxes.erase(other);
    other = boxes.begin();
  }
  boxes.push_back(box);
}

// At most `most` boxes that do not overlap and cover the given ones. Joining each box with those it overlaps would
// make one of a crowd of numbers that drift across each other, so the boxes are marked on a grid of cells instead:
// each row's runs of marked cells are boxes, joined with the runs of the same span in the rows below them. While there
// are too many, the two that grow least by it are joined. Each is then cut down to the given boxes in it.
std::vector<PixelBox> covering(const std::vector<PixelBox>& boxes, size_t most) {
  if (boxes.empty()) return {};
  constexpr int kCell = 32;
  PixelBox all = boxes.front();
  for (const PixelBox& box : boxes) all = all.joined(box);
  const glm::ivec2 cells = (all.max - all.min + kCell - 1) / kCell;
  std::vector<bool> marked(size_t(cells.x) * cells.y, false);
  for (const PixelBox& box : boxes) {
    const glm::ivec2 low = (box.min - all.min) / kCell, high = (box.max - all.min + kCell - 1) / kCell;
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) marked[size_t(y) * cells.x + x] = true;
    }
  }

  std::vector<PixelBox> result;
  std::vector<size_t> open;  // the boxes that reach the row above, by their place in `result`
  for (int y = 0; y < cells.y; ++y) {
    std::vector<size_t> reaching;
    for (int x = 0; x < cells.x;) {
      if (!marked[size_t(y) * cells.x + x]) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < cells.x && marked[size_t(y) * cells.x + x]) ++x;
      const glm::ivec2 low = all.min + glm::ivec2(first, y) * kCell, high = all.min + glm::ivec2(x, y + 1) * kCell;
      const auto above =
          std::ranges::find_if(open, [&](size_t i) { return result[i].min.x == low.x && result[i].max.x == high.x; });
      if (above != open.end()) {
        result[*above].max.y = high.y;
        reaching.push_back(*above);
      } else {
        reaching.push_back(result.size());
        result.push_back({low, high});
      }
    }
    open = std::move(reaching);
  }

  while (result.size() > std::max<size_t>(most, 1)) {
    size_t best_a = 0, best_b = 1;
    long best_growth = -1;
    for (size_t a = 0; a < result.size(); ++a) {
      for (size_t b = a + 1; b < result.size(); ++b) {
        const long growth = result[a].joined(result[b]).area() - result[a].area() - result[b].area();
        if (best_growth < 0 || growth < best_growth) best_growth = growth, best_a = a, best_b = b;
      }
    }
    const PixelBox both = result[best_a].joined(result[best_b]);
    result.erase(result.begin() + long(best_b));
    result.erase(result.begin() + long(best_a));
    add_apart(result, both);
  }

  for (PixelBox& cover : result) {
    PixelBox tight{cover.max, cover.min};
    for (const PixelBox& box : boxes) {
      const PixelBox part = box.overlap(cover);
      if (!part.empty()) tight = {glm::min(tight.min, part.min), glm::max(tight.max, part.max)};
    }
    cover = tight;
  }
  return result;
}

}  // namespace

void FrameTriangles::set(const DrawList& list, glm::ivec2 target_size, const TextureWrites& written) {
  for (auto* part : {&batches_, &first_indices_}) part->clear();
  keys_.clear();
  boxes_.clear();
  covered_ = 0;
  const PixelBox target{{0, 0}, target_size};
  for (uint32_t batch_index = 0; batch_index < list.batches.size(); ++batch_index) {
    const DrawList::Batch& batch = list.batches[batch_index];
    // The scissor that the batch is drawn with, as the renderer rounds it.
    const PixelBox clip = PixelBox{glm::round(batch.clip.min), glm::round(batch.clip.max)}.overlap(target);
    const Texture* texture = batch.texture.get();
    const auto writes = written.find(texture);
    const Vec2 texels = texture ? Vec2(texture->size()) : Vec2(0);
    uint64_t batch_key = mix(0xCBF29CE484222325ULL, &texture, sizeof texture);
    batch_key = mix(batch_key, &clip, sizeof clip);
    for (size_t i = batch.first; i + 3 <= batch.first + batch.count; i += 3) {
      Vec2 min(INFINITY), max(-INFINITY), uv_min(INFINITY), uv_max(-INFINITY);
      std::array<Vec2, 3> corners;
      uint64_t key = batch_key;
      for (size_t corner = 0; corner < 3; ++corner) {
        const DrawList::Vertex& vertex = list.vertices[list.indices[i + corner]];
        corners[corner] = vertex.position;
        min = glm::min(min, vertex.position), max = glm::max(max, vertex.position);
        uv_min = glm::min(uv_min, vertex.uv), uv_max = glm::max(uv_max, vertex.uv);
        key = mix(key, &vertex.position, sizeof vertex.position);
        key = mix(key, &vertex.uv, sizeof vertex.uv);
        key = mix(key, &vertex.color, sizeof vertex.color);
      }
      const PixelBox box = pixels_under(min, max).overlap(clip);
      if (box.empty()) continue;
      const Vec2 side_a = corners[1] - corners[0], side_b = corners[2] - corners[0];
      covered_ += std::abs(double(side_a.x) * side_b.y - double(side_b.x) * side_a.y) / 2;
      // Filtering reaches a texel beyond the corners' own.
      const PixelBox sampled = {glm::ivec2(glm::floor(uv_min * texels)) - 1,
                                glm::ivec2(glm::ceil(uv_max * texels)) + 1};
      const bool rewritten = writes != written.end() && touches_any(sampled, writes->second);
      keys_.push_back(rewritten ? kChanged : key | 1);
      boxes_.push_back(box);
      batches_.push_back(batch_index);
      first_indices_.push_back(uint32_t(i));
    }
  }
}

void FrameTriangles::select(const DrawList& list, const PixelBox& box, DrawList& selection) const {
  const Bounds clip{box.min, box.max};
  uint32_t batch_index = UINT32_MAX;
  for (size_t t = 0; t < keys_.size(); ++t) {
    if (box.overlap(boxes_[t]).empty()) continue;
    if (batches_[t] != batch_index) {
      batch_index = batches_[t];
      const DrawList::Batch& batch = list.batches[batch_index];
      selection.batches.push_back({batch.texture, batch.clip.intersection(clip), selection.indices.size()});
    }
    const auto first = list.indices.begin() + first_indices_[t];
    selection.indices.insert(selection.indices.end(), first, first + 3);
    selection.batches.back().count += 3;
  }
}

std::vector<PixelBox> changed_areas(const FrameTriangles& before, const FrameTriangles& after, size_t most) {
  // The earlier frame's triangles by key, each key's in their order.
  std::vector<std::pair<uint64_t, uint32_t>> sorted(before.size());
  for (uint32_t i = 0; i < before.size(); ++i) sorted[i] = {before.keys_[i], i};
  std::ranges::sort(sorted);
  std::vector<size_t> next(sorted.size());  // at the first of each key: the next of them still free
  for (size_t i = 0; i < sorted.size(); ++i) next[i] = i;

  // Each triangle of the later frame takes the first free one of the earlier with its key that comes after the last
  // it matched, so that the matched triangles come in the same order in both frames. One that finds none changed.
  std::vector<bool> matched(before.size(), false);
  std::vector<PixelBox> changes;
  long last = -1;
  for (size_t j = 0; j < after.size(); ++j) {
    const uint64_t key = after.keys_[j];
    const auto first = std::ranges::lower_bound(sorted, std::pair{key, uint32_t{0}});
    bool found = false;
    if (key != kChanged && first != sorted.end() && first->first == key) {
      size_t& free = next[size_t(first - sorted.begin())];
      while (free < sorted.size() && sorted[free].first == key && long(sorted[free].second) <= last) ++free;
      if (free < sorted.size() && sorted[free].first == key) {
        last = sorted[free].second;
        matched[size_t(last)] = true;
        ++free;
        found = true;
      }
    }
    if (!found) changes.push_back(after.boxes_[j]);
  }
  for (size_t i = 0; i < before.size(); ++i) {
    if (!matched[i]) changes.push_back(before.boxes_[i]);
  }
  return covering(changes, most);
}

}  // namespace engine
