// The interface kept from frame to frame must show what drawing it whole over the world shows, in every frame.
#include <algorithm>
#include <array>
#include <functional>

#include "engine/host/display.h"
#include "engine/render/gl/interface_pass.h"
#include "engine/widgets/texture.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// The world is exactly half of kSize each way, so one world pixel covers 2 by 2 pixels of the
// screen when stretched.
const glm::ivec2 kWorldSize{54, 96};
const glm::ivec2 kSize{108, 192};

struct Quad {
  Bounds where;
  Pixel color;  // premultiplied
};

// Each quad takes the whole of the texture.
void paint(DrawList& list, const std::shared_ptr<Texture>& texture, const std::vector<Quad>& quads) {
  for (const Quad& quad : quads) {
    // One batch serves every quad in the list, across calls too, so all calls on one list must
    // pass the same texture: a second texture would be ignored. With no quads at all, no batch is
    // made.
    if (list.batches.empty()) list.batches.push_back({texture, {{0, 0}, Vec2(kSize)}, 0});
    // Indices count from the start of the whole list. The second quad starts at vertex 4 and adds
    // 4, 5, 6 and 4, 6, 7.
    const auto first = uint32_t(list.vertices.size());
    const Bounds& at = quad.where;
    // The second texture coordinate is 1 at min.y and 0 at max.y, so it runs against the y of the
    // quad.
    list.vertices.push_back({at.min, {0, 1}, quad.color});
    list.vertices.push_back({{at.max.x, at.min.y}, {1, 1}, quad.color});
    list.vertices.push_back({at.max, {1, 0}, quad.color});
    list.vertices.push_back({{at.min.x, at.max.y}, {0, 0}, quad.color});
    list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    list.batches.back().count += 6;
  }
}

Bitmap read(const gl::Framebuffer& frame) {
  Bitmap bitmap(frame.size);
  // The frame stays bound after the read. Four bytes a pixel keep rows aligned to GL's default
  // packing of four, whatever the width.
  glBindFramebuffer(GL_FRAMEBUFFER, frame.id());
  glReadPixels(0, 0, frame.size.x, frame.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

int largest_difference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    // The bytes are widened to int before subtracting, since 3 - 5 in unsigned bytes would wrap to
    // 254. Alpha is left out of the result, and b must have at least as many pixels as a.
    const glm::ivec4 difference = glm::abs(glm::ivec4(a.pixels[i]) - glm::ivec4(b.pixels[i]));
    largest = std::max({largest, difference.r, difference.g, difference.b});
  }
  return largest;
}

class KeptInterfaceTest : public EngineTest {
 protected:
  KeptInterfaceTest() {
    // A world of four colours, whose edges the stretch filters.
    glBindFramebuffer(GL_FRAMEBUFFER, world.id());
    glEnable(GL_SCISSOR_TEST);
    // Each box is x, y, width and height. The first fills the world and the later ones are cleared
    // over it, so their order matters.
    const std::vector<std::pair<glm::ivec4, Color>> parts{{{0, 0, 54, 96}, Color{0.1F, 0.3F, 0.6F}},
                                                          {{0, 48, 27, 48}, Color{0.9F, 0.8F, 0.2F}},
                                                          {{27, 0, 27, 30}, Color{0.2F, 0.7F, 0.3F}}};
    for (const auto& [box, color] : parts) {
      glScissor(box.x, box.y, box.z, box.w);
      glClearColor(color.r, color.g, color.b, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    // The scissor test is global GL state: left on, it would confine later drawing to the last box
    // until something set it again.
    glDisable(GL_SCISSOR_TEST);
    Bitmap pixels({4, 4});
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) pixels.at(x, y) = (x + y) % 2 ? Pixel(255) : Pixel(40, 60, 200, 255);
    }
    texture->paste(pixels, {0, 0});
  }

  // Draws a frame both ways and tells how far apart they are.
  int difference_in_frame() {
    // The backdrop is painted first and so lies behind the quads. Both vectors are read when the
    // pass asks for the list, which lets a test edit them between frames.
    Overlay overlay{{}, 0, [this](DrawList& list, glm::ivec2) {
                      paint(list, texture, backdrop);
                      paint(list, texture, quads);
                    }};
    const std::array<const Overlay*, 1> overlays{&overlay};
    pass.draw_over_world(overlays, world, kept.id(), kSize);
    // The reference picture: the stretched world must be in place before the interface is blended
    // over it. The same pass draws both pictures, from the same overlay.
    world.copy_to(whole.id(), {0, 0}, kSize);
    pass.draw(overlays, whole.id(), kSize);
    return largest_difference(read(kept), read(whole));
  }

  bool keeps_layer_after(int frames) {
    // Only the drawing matters here; the differences of these frames are dropped.
    for (int i = 0; i < frames; ++i) difference_in_frame();
    return pass.keeps_layer();
  }

  Display& display = service<Display>();
  gl::Framebuffer world{kWorldSize, 0};
  gl::Framebuffer kept{kSize, 0, false};
  gl::Framebuffer whole{kSize, 0, false};
  gl::InterfacePass pass;
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(glm::ivec2(4, 4));
  std::vector<Quad> backdrop, quads;
};

TEST_F(KeptInterfaceTest, ShowsWhatDrawingItWholeShows) {
  const Pixel see_through(60, 20, 10, 128), solid(30, 160, 90, 255), faint(0, 0, 40, 50);
  struct Step {
    const char* what;
    std::function<void(std::vector<Quad>&)> change;
  };
  // The steps run in order on the same quads, each starting from what the one before left, so
  // moving or removing one changes what the later indices mean.
  const std::vector<Step> steps{
      {"the first frame",
       [&](auto& q) {
         // The edge at 40.5, like the one at 170.3 further down, falls inside a pixel rather than
         // between two.
         q = {{{{4, 4}, {100, 40}}, see_through}, {{{10, 10}, {40.5F, 30}}, solid}, {{{50, 100}, {70, 130}}, faint}};
       }},
      {"nothing changes", [](auto&) {}},
      {"a bar changes colour", [&](auto& q) { q[1].color = faint; }},
      {"a number moves",
       [](auto& q) {
         q[2].where = {{60, 140}, {80, 170.3F}};
       }},
      {"one comes between",
       [&](auto& q) {
         q.insert(q.begin() + 1, {{{20, 20}, {90, 60}}, see_through});
       }},
      {"two that overlap change places", [](auto& q) { std::swap(q[0], q[1]); }},
      {"one goes", [](auto& q) { q.erase(q.begin()); }},
      {"its texture is written under it",
       [&](auto&) {
         // No quad changes in this step, only the pixels they show, so comparing vertices alone
         // would miss it.
         Bitmap corner({2, 2});
         for (Pixel& pixel : corner.pixels) pixel = Pixel(200, 0, 0, 255);
         texture->paste(corner, {2, 0});
       }},
      {"all go", [](auto& q) { q.clear(); }},
  };
  // Behind them, a pane over the whole screen, so that the layer is kept.
  backdrop = {{{{0, 0}, Vec2(kSize)}, Pixel(10, 10, 30, 60)}};
  for (const Step& step : steps) {
    step.change(quads);
    // Only the first step gets frames to settle in. Every later change is compared in the very
    // first frame after it, where a stale layer would show.
    if (&step == &steps.front()) ASSERT_TRUE(keeps_layer_after(20));
    EXPECT_LE(difference_in_frame(), 3) << step.what;
    EXPECT_TRUE(pass.keeps_layer()) << step.what;
  }
}

TEST_F(KeptInterfaceTest, IsKeptOnlyWhereThatPays) {
  const Bounds screen{{0, 0}, Vec2(kSize)};
  // This covers 26 by 16 pixels, about a fiftieth of the screen.
  quads = {{{{4, 4}, {30, 20}}, Pixel(255)}};
  EXPECT_FALSE(keeps_layer_after(30)) << "a button or two";
  EXPECT_LE(difference_in_frame(), 3) << "a button or two over the world that the pass stretches itself";
  quads = {{screen, Pixel(0, 0, 40, 128)}, {{{4, 4}, {30, 20}}, Pixel(255)}};
  EXPECT_TRUE(keeps_layer_after(30)) << "a page that stands still";
  for (int frame = 0; frame < 30; ++frame) {
    // Alpha runs from 128 to 157, so it fits a byte and stays above the blue of 40, as a
    // premultiplied colour needs.
    quads[0].color.a = uint8_t(128 + frame);
    difference_in_frame();
  }
  EXPECT_FALSE(pass.keeps_layer()) << "a page that changes all over in every frame";
  // Giving up the layer must not change the picture either.
  EXPECT_LE(difference_in_frame(), 3) << "a page that changes all over in every frame";
}

}  // namespace
}  // namespace engine
