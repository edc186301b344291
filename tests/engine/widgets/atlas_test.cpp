#include "engine/widgets/atlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Patch& add(Atlas& atlas, glm::ivec2 size) {
  return atlas.get(patch_key(size.x, size.y), [size] { return Atlas::Made{Bitmap(size)}; });
}

// Starting a page drops every patch on the last one, and all that is still shown is rasterised again.
TEST(AtlasTest, PicturesOfNearlyTheSameHeightShareAPageAndLargeOnesHaveTheirOwn) {
  Atlas atlas;
  const std::shared_ptr<Texture> page = add(atlas, {100, 199}).texture;
  for (int height = 198; height >= 150; --height) EXPECT_EQ(add(atlas, {100, height}).texture, page) << height;

  const Patch& large = add(atlas, {300, 240});
  EXPECT_NE(large.texture, page);
  EXPECT_EQ(large.texture->bitmap().size, glm::ivec2(300, 240));
  EXPECT_EQ(add(atlas, {20, 20}).texture, page);
}

TEST(AtlasTest, PatchesNeverOverlapAndKeepTheirPixels) {
  Atlas atlas;
  std::vector<std::pair<Texture*, Bounds>> taken;
  for (int i = 0; i < 60; ++i) {
    const glm::ivec2 size{20 + i * 7 % 90, 10 + i * 13 % 70};
    const Patch& patch = atlas.get(patch_key(i), [size] {
      Atlas::Made made{Bitmap(size)};
      std::ranges::fill(made.bitmap.pixels, Pixel(255));
      return made;
    });
    ASSERT_EQ(patch.size, size);
    const Bounds area{patch.corner, patch.corner + patch.size};
    for (const auto& [page, other] : taken)
      EXPECT_TRUE(page != patch.texture.get() || area.intersection(other).empty()) << i;
    taken.emplace_back(patch.texture.get(), area);
    const Bitmap& page = patch.texture->bitmap();
    EXPECT_EQ(page.at(patch.corner.x, patch.corner.y).a, 255) << i;
    EXPECT_EQ(page.at(patch.corner.x + size.x - 1, patch.corner.y + size.y - 1).a, 255) << i;
  }
}

}  // namespace
}  // namespace engine
