/*
 * Checks which pixel boxes changed_areas reports between two drawn frames. Frame builds a DrawList
 * quad by quad, and triangles() resolves it against the target into the FrameTriangles that the
 * fixture's changes() compares. The order of the quad() calls is the order of drawing, so it is
 * part of what is compared. Boxes are half open: one that ends at x = 61 has column 60 as its
 * last.
 */
#include "engine/widgets/changed_areas.h"

#include <gmock/gmock.h>

#include <numeric>

namespace engine {
namespace {

// The size that frames are resolved against, and also quad()'s default clip, so a quad given no
// clip is bounded by the target alone.
const glm::ivec2 kTarget{200, 100};

// A draw list made by hand: each quad its own two triangles.
struct Frame {
  Frame& quad(Bounds where, Pixel color, const std::shared_ptr<Texture>& texture, Bounds uv = {{0, 0}, {1, 1}},
              Bounds clip = {{0, 0}, Vec2(kTarget)}) {
    // A batch holds one texture and one clip, so a change of either starts a new one at the
    // current end of the indices. Quads that share both extend the last batch, as a real draw list
    // would need for its order to hold.
    if (list.batches.empty() || list.batches.back().texture != texture || list.batches.back().clip != clip)
      list.batches.push_back({texture, clip, list.indices.size()});
    // Taken before the corners are pushed, so that the indices point at this quad's own vertices:
    // the second quad starts at 4 and adds 4, 5, 6, 4, 6, 7.
    const auto first = uint32_t(list.vertices.size());
    list.vertices.push_back({where.min, uv.min, color});
    list.vertices.push_back({{where.max.x, where.min.y}, {uv.max.x, uv.min.y}, color});
    list.vertices.push_back({where.max, uv.max, color});
    list.vertices.push_back({{where.min.x, where.max.y}, {uv.min.x, uv.max.y}, color});
    list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    list.batches.back().count += 6;
    return *this;
  }

  FrameTriangles triangles(const TextureWrites& written = {}) const {
    FrameTriangles result;
    result.set(list, kTarget, written);
    return result;
  }

  DrawList list;
};

class ChangedAreasTest : public testing::Test {
 protected:
  // The writes go with the later frame, so passing one frame twice along with a write shows the
  // effect of the texture alone.
  std::vector<PixelBox> changes(const Frame& before, const Frame& after, const TextureWrites& written = {},
                                size_t most = 8) {
    return changed_areas(before.triangles(), after.triangles(written), most);
  }

  std::shared_ptr<Texture> page = std::make_shared<Texture>(glm::ivec2(64, 64));
  std::shared_ptr<Texture> picture = std::make_shared<Texture>(glm::ivec2(16, 16));
  const Pixel white = Pixel(255);
  const Pixel red{200, 0, 0, 255};
};

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST_F(ChangedAreasTest, FindsOnlyWhatChanged) {
  const auto hud = [&](Pixel bar, Bounds number) {
    return Frame()
        .quad({{0, 0}, {200, 20}}, white, page)
        .quad({{10, 5}, {60.5F, 15}}, bar, page)
        .quad(number, white, picture)
        .quad({{150, 80}, {190, 95}}, white, page);
  };
  const Frame frame = hud(white, {{100, 40}, {120, 50}});

  EXPECT_THAT(changes(frame, frame), IsEmpty());
  // A bar that changes colour: the pixels its corners fall in, a partly covered one among them.
  EXPECT_THAT(changes(frame, hud(red, {{100, 40}, {120, 50}})), ElementsAre(PixelBox{{10, 5}, {61, 15}}));
  // A number that moves: where it was, and where it is, and no more than the rows between.
  EXPECT_THAT(changes(frame, hud(white, {{100, 60}, {120, 70}})), ElementsAre(PixelBox{{100, 40}, {120, 70}}));
  // Far apart, the two places stay two boxes of 200 pixels each; a single box around both would be
  // 90 by 10, or 900 pixels.
  EXPECT_THAT(changes(frame, hud(white, {{170, 40}, {190, 50}})),
              UnorderedElementsAre(PixelBox{{100, 40}, {120, 50}}, PixelBox{{170, 40}, {190, 50}}));
  // One that goes, and one that comes in between the others.
  Frame fewer = Frame().quad({{0, 0}, {200, 20}}, white, page).quad({{10, 5}, {60.5F, 15}}, white, page);
  // Without the number between them, all three page quads fall into one batch, where the full
  // frame has three batches. The last quad's indices shift too, yet neither may count as a change.
  fewer.quad({{150, 80}, {190, 95}}, white, page);
  EXPECT_THAT(changes(frame, fewer), ElementsAre(PixelBox{{100, 40}, {120, 50}}));
  EXPECT_THAT(changes(fewer, frame), ElementsAre(PixelBox{{100, 40}, {120, 50}}));
}

TEST_F(ChangedAreasTest, CountsTheAreaOfTheTrianglesThatShow) {
  const Bounds clip{{0, 0}, {50, 100}};
  const Frame frame = Frame()
                          .quad({{0, 0}, {20, 10}}, white, page)
                          .quad({{10, 5}, {20, 15}}, red, page)
                          .quad({{60, 10}, {80, 20}}, white, page, {{0, 0}, {1, 1}}, clip);
  // The first two quads give 200 and 100, and the 50 pixels where they overlap count twice. The
  // third lies wholly right of its clip's edge at 50 and adds nothing.
  EXPECT_FLOAT_EQ(frame.triangles().covered(), 300);
}

TEST_F(ChangedAreasTest, TrianglesInAnotherOrderChange) {
  const Bounds a{{10, 10}, {30, 30}}, b{{20, 20}, {40, 40}}, c{{100, 10}, {110, 20}};
  const Frame before = Frame().quad(a, white, page).quad(b, red, page).quad(c, white, page);
  const Frame after = Frame().quad(b, red, page).quad(a, white, page).quad(c, white, page);
  // The same triangles, but the two that overlap are drawn the other way round.
  const std::vector<PixelBox> changed = changes(before, after);
  ASSERT_EQ(changed.size(), 1U);
  // The exact box is left open: it has to hold the whole overlap of a and b, and must not reach c,
  // whose place in the order is the same in both frames.
  EXPECT_EQ(changed[0].overlap({{20, 20}, {30, 30}}), (PixelBox{{20, 20}, {30, 30}}));
  EXPECT_TRUE(changed[0].overlap({{100, 10}, {110, 20}}).empty());
}

TEST_F(ChangedAreasTest, ATextureWrittenUnderATriangleChangesIt) {
  // The picture's left half is drawn at the left, its right half at the right.
  const Frame frame = Frame()
                          .quad({{0, 0}, {20, 20}}, white, picture, {{0, 0}, {0.5F, 1}})
                          .quad({{100, 0}, {120, 20}}, white, picture, {{0.5F, 0}, {1, 1}});
  // The picture is 16 texels wide, so texels 12 to 16 belong to the right half, well away from
  // what the left quad reads.
  EXPECT_THAT(changes(frame, frame, {{picture.get(), {PixelBox{{12, 0}, {16, 4}}}}}),
              ElementsAre(PixelBox{{100, 0}, {120, 20}}));
  // Filtering reads a texel beyond the half, so a write just across the middle changes both.
  EXPECT_THAT(changes(frame, frame, {{picture.get(), {PixelBox{{8, 0}, {9, 1}}}}}), testing::SizeIs(2));
  // No quad here draws with the page, so even a write over all of it changes nothing on screen.
  EXPECT_THAT(changes(frame, frame, {{page.get(), {PixelBox{{0, 0}, {64, 64}}}}}), IsEmpty());
}

TEST_F(ChangedAreasTest, ClippingAndTheTargetBoundWhatChanges) {
  const Bounds clip{{0, 0}, {50.4F, 100}};
  const Frame before = Frame().quad({{40, 10}, {80, 20}}, white, page, {{0, 0}, {1, 1}}, clip);
  const Frame after = Frame().quad({{40, 10}, {80, 20}}, red, page, {{0, 0}, {1, 1}}, clip);
  // The clip's edge at 50.4 ends the box at 50, not at the quad's own 80.
  EXPECT_THAT(changes(before, after), ElementsAre(PixelBox{{40, 10}, {50, 20}}));
  const Frame off = Frame().quad({{190, 90}, {260, 130}}, white, page);
  EXPECT_THAT(changes(Frame(), off), ElementsAre(PixelBox{{190, 90}, {200, 100}}));
  // Nothing that can be seen changes when a triangle wholly outside its clip does.
  EXPECT_THAT(changes(Frame(), Frame().quad({{60, 10}, {80, 20}}, white, page, {{0, 0}, {1, 1}}, clip)), IsEmpty());
}

TEST_F(ChangedAreasTest, AFewBoxesThatDoNotOverlapCoverEveryChange) {
  Frame before, after;
  for (int i = 0; i < 12; ++i) {
    const Bounds cell{{float(i * 15), float(i * 7)}, {float(i * 15 + 10), float(i * 7 + 12)}};
    before.quad(cell, white, page);
    after.quad(cell, i % 2 ? red : white, page);
  }
  // Six cells change but three boxes are allowed, so some boxes have to take in several cells and
  // the unchanged ground between them.
  const std::vector<PixelBox> changed = changes(before, after, {}, 3);
  ASSERT_LE(changed.size(), 3U);
  for (size_t a = 0; a < changed.size(); ++a) {
    for (size_t b = a + 1; b < changed.size(); ++b) EXPECT_TRUE(changed[a].overlap(changed[b]).empty());
  }
  for (int i = 1; i < 12; i += 2) {
    const PixelBox cell{{i * 15, i * 7}, {i * 15 + 10, i * 7 + 12}};
    // The boxes were just shown not to overlap, so their shares of a cell can be summed without
    // counting a pixel twice. The sum equals the cell's 120 pixels only if no part of it is
    // missed.
    const long covered = std::accumulate(changed.begin(), changed.end(), 0L,
                                         [&](long sum, const PixelBox& box) { return sum + box.overlap(cell).area(); });
    EXPECT_EQ(covered, cell.area()) << "cell " << i;
  }
}

}  // namespace
}  // namespace engine
