#include "engine/widgets/atlas.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class AtlasTest : public EngineTest {
 protected:
  // A square of one colour, told apart from the others by its key.
  const Patch& square(size_t key, int side, uint8_t shade = 255) {
    return atlas.get(key, [&] {
      Atlas::Made made{Bitmap({side, side})};
      std::ranges::fill(made.bitmap.pixels, Pixel(shade));
      return made;
    });
  }

  // Squares under fresh keys until they land on another page than the first.
  const Patch& fill_page(size_t& key, int side) {
    const std::shared_ptr<Texture> first = square(key++, side).texture;
    for (;;) {
      const Patch& patch = square(key++, side);
      if (patch.texture != first) return patch;
    }
  }

  // Asks for the squares that a screen shows in every frame, and counts those rasterised for it.
  int show(size_t first_key, int count) {
    int made = 0;
    for (size_t key = first_key; key < first_key + count; ++key) {
      const Patch& patch = atlas.get(key, [&] {
        ++made;
        return Atlas::Made{Bitmap({60, 60})};
      });
      EXPECT_TRUE(patch.texture && patch.size == glm::ivec2(60)) << key;
    }
    return made;
  }

  // Frames that show the squares and add twenty that come and go, until those land on another page than the first.
  std::weak_ptr<Texture> fill_over_frames(size_t shown, int count, size_t& key) {
    const std::shared_ptr<Texture> first = square(key++, 60).texture;
    for (;;) {
      frames();
      EXPECT_EQ(show(shown, count), 0);
      for (int i = 0; i < 20; ++i) {
        if (square(key++, 60).texture != first) return first;
      }
    }
  }

  Atlas atlas;
};

TEST_F(AtlasTest, APageGivesWayToOneOfTwiceTheRoomOnlyWhenOneFrameHasFilledIt) {
  size_t key = 0;
  const glm::ivec2 first = square(key++, 8).texture->size();
  ASSERT_EQ(first.x, first.y);
  frames();
  EXPECT_EQ(fill_page(key, 200).texture->size(), first);
  // The fresh page was started in this frame, and this frame alone fills it too: twice as wide, and then twice as
  // high, so that it never takes four times the room where twice does.
  const Patch& wider = fill_page(key, 200);
  EXPECT_EQ(wider.texture->size(), glm::ivec2(first.x * 2, first.y));
  EXPECT_EQ(fill_page(key, 200).texture->size(), first * 2);
  frames();
  EXPECT_EQ(fill_page(key, 200).texture->size(), first * 2);
}

// Rasterising again at once all that a fight shows at 1080x1920 held four frames for 50 ms each.
TEST_F(AtlasTest, WhatIsStillShownMovesOntoAFreshPageAFewPatchesAFrame) {
  constexpr size_t kShown = 1'000'000;
  ASSERT_EQ(show(kShown, 100), 100);
  size_t key = 0;
  const glm::ivec2 size = square(key++, 60).texture->size();
  const std::weak_ptr<Texture> full = fill_over_frames(kShown, 100, key);

  int moved = 0;
  int frames_moving = 0;
  for (int made = show(kShown, 100); made > 0; made = show(kShown, 100)) {
    EXPECT_LT(made, 50) << "frame " << frames_moving;
    moved += made;
    ++frames_moving;
    frames();
  }
  EXPECT_EQ(moved, 100);
  EXPECT_LE(frames_moving, 8);
  EXPECT_EQ(square(key++, 60).texture->size(), size);  // what is shown fits, and the page did not grow
  EXPECT_FALSE(full.expired());
  frames(2);
  show(kShown, 100);
  EXPECT_TRUE(full.expired());  // a frame that showed nothing from it let it go
}

TEST_F(AtlasTest, APageFilledWhileWhatIsShownStillMovesOntoItGivesWayToALargerOne) {
  constexpr size_t kShown = 1'000'000;
  show(kShown, 200);
  size_t key = 0;
  const glm::ivec2 size = square(key++, 60).texture->size();
  fill_over_frames(kShown, 200, key);
  const std::shared_ptr<Texture> fresh = square(key++, 60).texture;
  std::shared_ptr<Texture> next = fresh;
  for (int frame = 0; frame < 10 && next == fresh; ++frame) {
    frames();
    show(kShown, 200);
    for (int i = 0; i < 60 && next == fresh; ++i) next = square(key++, 60).texture;
  }
  EXPECT_EQ(fresh->size(), size);
  EXPECT_EQ(next->size(), glm::ivec2(size.x * 2, size.y));
}

TEST_F(AtlasTest, PatchesShareAShelfAtMostTwiceTheirHeight) {
  struct Case {
    int height;
    int shelf;  // the order in which the shelves were opened
  };
  const std::vector<Case> cases{{100, 0}, {60, 0}, {40, 1}, {100, 0}, {30, 1}, {15, 2}, {200, 3}, {110, 3}};
  std::vector<int> tops;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Patch& patch = atlas.get(i, [&] { return Atlas::Made{Bitmap({20, cases[i].height})}; });
    if (std::ranges::find(tops, patch.corner.y) == tops.end()) tops.push_back(patch.corner.y);
    EXPECT_EQ(patch.corner.y, tops.at(cases[i].shelf)) << "a patch " << cases[i].height << " high";
  }
  EXPECT_EQ(tops.size(), 4U);
}

TEST_F(AtlasTest, APatchStaysWhereItWasPutAndItsPixelsWaitForTheRendererOnce) {
  const Patch a = square(1, 10, 100);
  const Patch b = square(2, 12, 200);
  ASSERT_EQ(a.texture, b.texture);
  EXPECT_EQ(square(1, 10).corner, a.corner);  // the same key finds the same patch

  std::vector<Texture::Write> writes = a.texture->take_writes();
  ASSERT_EQ(writes.size(), 2U);
  EXPECT_EQ(writes[0].corner, a.corner);
  EXPECT_EQ(writes[0].pixels.size, glm::ivec2(10));
  EXPECT_EQ(writes[0].pixels.at(9, 9), Pixel(100));
  EXPECT_EQ(writes[1].corner, b.corner);
  EXPECT_EQ(writes[1].pixels.at(0, 0), Pixel(200));
  EXPECT_TRUE(a.texture->take_writes().empty());
}

TEST(TextureTest, AWriteThatCoversAnEarlierOneNotYetTakenReplacesIt) {
  Texture texture({4, 8});
  for (int repaint = 0; repaint < 3; ++repaint) {
    for (int y = 0; y < 8; ++y) texture.set_pixel(1, y, Color(1, 0, 0, 1));
  }
  texture.set_pixel(9, 0, Color(1, 1, 1, 1));  // outside: ignored
  Bitmap part({2, 2});
  texture.paste(part, {0, 6});  // covers the pixels at x 1 and y 0 and 1, counted from the bottom

  const std::vector<Texture::Write> writes = texture.take_writes();
  ASSERT_EQ(writes.size(), 7U);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(writes[i].corner, glm::ivec2(1, 5 - i)) << i;  // rows from the top
    EXPECT_EQ(writes[i].pixels.at(0, 0), Pixel(255, 0, 0, 255)) << i;
  }
  EXPECT_EQ(writes[6].corner, glm::ivec2(0, 6));
}

const Patch& add(Atlas& atlas, glm::ivec2 size) {
  return atlas.get(patch_key(size.x, size.y), [size] { return Atlas::Made{Bitmap(size)}; });
}

TEST_F(AtlasTest, PicturesOfNearlyTheSameHeightShareAPageAndLargeOnesHaveTheirOwn) {
  const std::shared_ptr<Texture> page = add(atlas, {100, 199}).texture;
  for (int height = 198; height >= 150; --height) EXPECT_EQ(add(atlas, {100, height}).texture, page) << height;

  const Patch& large = add(atlas, {300, 240});
  EXPECT_NE(large.texture, page);
  EXPECT_EQ(large.texture->size(), glm::ivec2(300, 240));
  EXPECT_EQ(add(atlas, {20, 20}).texture, page);
  // Rounded up to powers of two where that costs at most a quarter more, as the title's logo is.
  const Patch& logo = add(atlas, {492, 123});
  EXPECT_EQ(logo.texture->size(), glm::ivec2(512, 128));
  EXPECT_EQ(logo.size, glm::ivec2(492, 123));
}

TEST_F(AtlasTest, PatchesNeverOverlap) {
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
  }
}

}  // namespace
}  // namespace engine
