/*
 * Creates, reuses and copies render targets. Depth is a renderbuffer; colour is one too when
 * multisampled, and otherwise a texture.
 */
#include "engine/render/gl/framebuffer.h"

namespace engine::gl {

// Leaves the new framebuffer bound, so callers must bind their own target afterwards.
Framebuffer::Framebuffer(glm::ivec2 pixel_size, int samples, bool with_depth) : size(pixel_size) {
  glGenFramebuffers(1, &id_);
  glBindFramebuffer(GL_FRAMEBUFFER, id_);
  glGenRenderbuffers(buffers_.size(), buffers_.data());
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  if (with_depth) attach(buffers_[0], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (samples > 0) {
    // The texture stays empty here, so texture() must not be called on a multisampled framebuffer.
    attach(buffers_[1], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture_.emplace("render target", size).id(), 0);
  }
}

Framebuffer::~Framebuffer() {
  glDeleteFramebuffers(1, &id_);
  glDeleteRenderbuffers(buffers_.size(), buffers_.data());
}

Framebuffer& Framebuffer::fit(std::optional<Framebuffer>& slot, glm::ivec2 pixel_size, int samples, bool with_depth) {
  pixel_size = glm::max(pixel_size, 1);
  // Only the size is compared, so a slot must keep to the same samples and depth. Making it anew
  // ends references to the old one.
  return slot && slot->size == pixel_size ? *slot : slot.emplace(pixel_size, samples, with_depth);
}

void Framebuffer::copy_to(GLuint target, glm::ivec2 corner, glm::ivec2 extent) const {
  // A blit is cut by the scissor, so it has to be off.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, id_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + extent.x, corner.y + extent.y,
                    GL_COLOR_BUFFER_BIT, extent == size ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace engine::gl
