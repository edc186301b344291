/*
 * Draws one frame of the stage into a window or a bitmap. Cameras and overlays are merged into one
 * list sorted by order; the cameras ahead of the first overlay may go to a framebuffer of their
 * own, multisampled or smaller, which is then brought onto the real target. Overlays, and cameras
 * that come after one, draw straight onto that target at its own size. Both public methods end in
 * the same pass and differ in whether it smooths and where the finished frame is copied.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/host/device.h"
#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/interface_pass.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
constexpr GLuint kWindow = 0;
// The software renderer pays for every pixel. In a larger window it draws the world at about as many pixels as this
// and stretches it to fit; the interface keeps the window's own, so that its letters and edges stay sharp.
constexpr int kSoftwareWorldPixels = 540 * 960;

// glGetString needs a current context, and this runs as Passes is constructed, so a Renderer must
// be made after the context.
bool runs_on_gpu() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return !std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                              [&](const char* software) { return name.find(software) != std::string_view::npos; });
}

// A divisor below 1 counts as 1, and neither side falls below 1: a screen of 1920 by 1080 with a
// divisor of 2 gives 960 by 540.
glm::ivec2 render_size() { return glm::max(device().screen_size / std::max(device().resolution_divisor, 1), 1); }

// Both sides shrink by the same root, which keeps the shape: 1920 by 1080 has four times the
// allowed pixels, so the root is 0.5 and the world is drawn at 960 by 540.
glm::ivec2 software_world_size(glm::ivec2 size) {
  const float pixels = float(size.x) * float(size.y);
  if (pixels <= kSoftwareWorldPixels) return size;
  return glm::max(glm::ivec2(glm::round(Vec2(size) * std::sqrt(kSoftwareWorldPixels / pixels))), 1);
}

void clear_to_black(GLuint target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  // A scissor box left on by an earlier pass would limit the clear to its inside.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// A camera or an overlay.
struct Step {
  int order;
  const Camera* camera;
  Overlay overlay;
};

std::vector<Step> steps_in_order() {
  std::vector<Step> steps;
  for (const Handle<Camera>& camera : stage().cameras) {
    if (camera) steps.push_back({camera->order, camera.get(), {}});
  }
  // Overlays whose owner is gone leave the stage for good; those whose owner is merely not live
  // are skipped for this frame.
  std::erase_if(stage().overlays, [](const Overlay& overlay) { return !overlay.owner; });
  for (const Overlay& overlay : stage().overlays) {
    if (overlay.owner->live()) steps.push_back({overlay.order, nullptr, overlay});
  }
  // The sort must be stable: at equal order a camera stays below an overlay because it was pushed
  // first, and equals of one kind keep the stage's order from frame to frame.
  std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.order < b.order; });
  return steps;
}

}  // namespace

class Renderer::Passes {
 public:
  const bool on_gpu = runs_on_gpu();

  // Only the cameras below the first overlay are smoothed, or drawn smaller: the interface smooths its own edges.
  void draw(GLuint target, glm::ivec2 size, bool smooth) {
    const std::vector<Step> steps = steps_in_order();
    auto step = steps.begin();
    const glm::ivec2 world_size = smooth || on_gpu ? size : software_world_size(size);
    // Null means that the cameras draw directly into the target.
    const gl::Framebuffer* apart = smooth               ? &gl::Framebuffer::fit(multisampled_, size, kSamples)
                                   : world_size != size ? &gl::Framebuffer::fit(world_, world_size)
                                                        : nullptr;
    const GLuint scene = apart ? apart->id() : target;
    const Camera* first = steps.empty() ? nullptr : step->camera;
    // The last frame would show through wherever nothing draws, so black goes down first unless
    // the lowest step is a camera that clears the full picture itself.
    if (!first || !first->clears || first->viewport != Vec4(0, 0, 1, 1)) clear_to_black(scene);
    for (; step != steps.end() && step->camera; ++step) cameras_.draw(*step->camera, scene, world_size);

    std::vector<const Overlay*> overlays;
    // Collects the overlays up to the next camera and leaves step there, or at the end. The
    // pointers lead into steps, which must not change after this.
    const auto next_overlays = [&] {
      overlays.clear();
      for (; step != steps.end() && !step->camera; ++step) overlays.push_back(&step->overlay);
    };
    // What follows this first group decides the branch below: camera, overlay, camera can be
    // stretched, while camera, overlay, camera, overlay cannot.
    next_overlays();
    // Over a stretched world the interface may be kept from frame to frame, unless a camera draws between its
    // overlays.
    const bool stretched = apart && !smooth && std::all_of(step, steps.end(), [](const Step& s) { return s.camera; });
    if (stretched) {
      interface_.draw_over_world(overlays, *apart, target, size);
    } else {
      interface_.forget_layer();
      // The copy covers the whole target, so it has to come before the overlays.
      if (apart) apart->copy_to(target, {0, 0}, size);
      draw_interface(overlays, target, size);
    }
    while (step != steps.end()) {
      if (step->camera) {
        cameras_.draw(*step++->camera, target, size);
      } else {
        next_overlays();
        draw_interface(overlays, target, size);
      }
    }
    gl::Program::release_compiler();
  }

  // The frame belongs to frame_ and the next call draws over it, so copy it out before calling
  // again.
  const gl::Framebuffer& draw_off_screen(bool smooth) {
    const gl::Framebuffer& frame = gl::Framebuffer::fit(frame_, render_size());
    draw(frame.id(), frame.size, smooth);
    return frame;
  }

 private:
  void draw_interface(std::span<const Overlay* const> overlays, GLuint target, glm::ivec2 size) {
    if (!overlays.empty()) interface_.draw(overlays, target, size);
  }

  gl::CameraPass cameras_;
  gl::InterfacePass interface_;
  std::optional<gl::Framebuffer> multisampled_;
  std::optional<gl::Framebuffer> world_;
  std::optional<gl::Framebuffer> frame_;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::draw_to_window(glm::ivec2 window_size, int side_bar) {
  // With no smoothing and nothing to scale, the software renderer is spared a copy of the full
  // frame.
  if (!passes_->on_gpu && render_size() == window_size) return passes_->draw(kWindow, window_size, false);
  const gl::Framebuffer& frame = passes_->draw_off_screen(passes_->on_gpu);
  // The copy starts side_bar pixels from the left and leaves that strip untouched, so it is
  // blackened first.
  if (side_bar > 0) clear_to_black(kWindow);
  frame.copy_to(kWindow, {side_bar, 0}, device().screen_size);
}

Bitmap Renderer::draw_to_bitmap() {
  Bitmap bitmap(device().screen_size);
  const gl::Framebuffer whole(bitmap.size, 0);
  passes_->draw_off_screen(true).copy_to(whole.id(), {0, 0}, bitmap.size);
  // OpenGL counts rows from the bottom and the bitmap from the top, so rows are read one at a time
  // in reverse: y = 0 takes row height - 1.
  for (int y = 0; y < bitmap.size.y; ++y)
    glReadPixels(0, bitmap.size.y - 1 - y, bitmap.size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.at(0, y));
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

}  // namespace engine
