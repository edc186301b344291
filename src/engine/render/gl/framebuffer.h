#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/objects.h"

namespace engine::gl {

// Colour, and depth unless told otherwise, to draw on. Without multisampling its colour is a texture.
class Framebuffer {
 public:
  Framebuffer(glm::ivec2 pixel_size, int samples, bool with_depth = true);
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;
  ~Framebuffer();

  // Makes it anew when it is missing or of another size.
  static Framebuffer& fit(std::optional<Framebuffer>& slot, glm::ivec2 pixel_size, int samples = 0,
                          bool with_depth = true);

  GLuint id() const { return id_; }
  const Texture& texture() const { return *texture_; }
  // Stretches it over a part of another framebuffer, which is left bound.
  void copy_to(GLuint target, glm::ivec2 corner, glm::ivec2 extent) const;

  const glm::ivec2 size;

 private:
  GLuint id_ = 0;
  std::array<GLuint, 2> buffers_{};
  std::optional<Texture> texture_;
};

}  // namespace engine::gl
