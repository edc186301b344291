/*
 * Gathers and sorts what a camera sees, then draws solid meshes, sky and sea, see-through meshes
 * and quads, in that order. A detailed sea first needs its reflection, which binds a framebuffer
 * of its own, so the target is bound only afterwards.
 */
#include "engine/render/gl/camera_pass.h"

#include "engine/render/gather.h"
#include "engine/render/sea.h"
#include "engine/render/sky_lights.h"
#include "engine/scene/world.h"

namespace engine::gl {
namespace {

void clear(GLbitfield buffers, Color color) {
  // Without the depth mask, glClear would leave the depth buffer as it was.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(buffers);
}

void arrange_quads(DrawQueue& queue) {
  constexpr float kSunk = -0.15F;
  const auto middle = [](const DrawQueue::Quad& quad) {
    return (quad.corners[0].position + quad.corners[2].position) / 2.0F;
  };
  // Over a sea, quads whose middle lies below this height are dropped.
  if (queue.sea) std::erase_if(queue.quads, [&](const DrawQueue::Quad& quad) { return middle(quad).y < kSunk; });
  // Farther quads come first: middles 10 and 4 ahead differ by 6, so the one at 10 leads. Equal
  // depths keep the order they were queued in.
  std::stable_sort(queue.quads.begin(), queue.quads.end(), [&](const DrawQueue::Quad& a, const DrawQueue::Quad& b) {
    return glm::dot(middle(a) - middle(b), queue.forward) > 0;
  });
}

}  // namespace

void CameraPass::draw(const Camera& camera, GLuint target, glm::ivec2 target_size) {
  DrawQueue queue = gather(camera);
  if (!camera.clears && queue.meshes.empty() && queue.quads.empty()) return;
  arrange_quads(queue);
  meshes_.forget_unused();

  const View view{queue, queue.air, camera.projection_matrix() * camera.view_matrix(), world().time.elapsed};
  // On a target of 200 by 100, a viewport of 0.5, 0, 0.5, 1 gives the corner 100, 0 and the size
  // 100 by 100.
  const glm::ivec4 rect = glm::round(camera.viewport * Vec4(target_size, target_size));
  const glm::ivec2 size = glm::max(glm::ivec2(rect.z, rect.w), 1);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  const Texture* reflection = queue.sea && queue.sea->detailed ? &draw_reflection(view, camera, size) : nullptr;

  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(rect.x, rect.y, size.x, size.y);
  glScissor(rect.x, rect.y, size.x, size.y);
  // glClear ignores the viewport but obeys the scissor, which keeps a smaller camera from wiping
  // the rest of the target.
  if (size != target_size) glEnable(GL_SCISSOR_TEST);
  // Quads never write depth, so over nothing that does they pass the test anyway.
  const bool tests_depth = !queue.meshes.empty() || queue.sea || queue.sky;
  if (!tests_depth) glDisable(GL_DEPTH_TEST);
  // A camera that does not clear colour still clears depth when it tests it, so what earlier
  // cameras drew cannot hide its meshes.
  const GLbitfield buffers = (tests_depth ? GL_DEPTH_BUFFER_BIT : 0) | (camera.clears ? GL_COLOR_BUFFER_BIT : 0);
  if (buffers) clear(buffers, camera.background.with_alpha(1));

  meshes_.draw_solid(view);
  draw_backdrop(view, camera, reflection);
  meshes_.draw_see_through(view);
  quads_.draw(view, queue.quads);
}

const Texture& CameraPass::draw_reflection(const View& view, const Camera& camera, glm::ivec2 size) {
  // The waves break it up anyway. They hide as well that it is drawn for every other frame only, and is a frame old
  // in the frames between.
  constexpr int kCoarseness = 3;
  const int64_t frame = world().time.frame;
  // Must be worked out before fit, which may replace the framebuffer. Drawn in frame 10, it is
  // reused in 11 and drawn again in 12.
  const bool last_frames = reflection_ && reflection_->size == glm::max(size / kCoarseness, 1) &&
                           reflected_for_ == &camera && reflected_in_ == frame - 1;
  const Framebuffer& mirror = Framebuffer::fit(reflection_, size / kCoarseness);
  if (last_frames) return mirror.texture();
  reflected_for_ = &camera;
  reflected_in_ = frame;
  glBindFramebuffer(GL_FRAMEBUFFER, mirror.id());
  glViewport(0, 0, mirror.size.x, mirror.size.y);
  clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, view.air.sea_far.with_alpha(0));
  meshes_.draw_mirrored(view);
  return mirror.texture();
}

void CameraPass::draw_backdrop(const View& view, const Camera& camera, const Texture* reflection) {
  DrawQueue lights(camera.camera_to_world(), view.air);
  if (view.queue.sky) {
    sky_.draw(view);
    queue_sun_and_stars(lights, view.time);
    // Empties the list, so that the sun and stars are not drawn a second time with the glitter,
    // which has to follow the sea.
    quads_.draw(view, std::exchange(lights.quads, {}));
  }
  if (!view.queue.sea) return;
  sea_.draw(view, reflection);
  if (view.queue.sky) queue_glitter(lights, view.time);
  quads_.draw(view, lights.quads);
}

}  // namespace engine::gl
