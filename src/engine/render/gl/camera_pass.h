/*
 * Holds the passes that cameras are drawn with, and the reflection kept from one frame to the
 * next.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/quad_pass.h"
#include "engine/render/gl/sea_pass.h"
#include "engine/render/gl/sky_pass.h"

namespace engine::gl {

// Draws what one camera sees.
class CameraPass {
 public:
  void draw(const Camera& camera, GLuint target, glm::ivec2 target_size);

 private:
  const Texture& draw_reflection(const View& view, const Camera& camera, glm::ivec2 size);
  void draw_backdrop(const View& view, const Camera& camera, const Texture* reflection);

  MeshPass meshes_;
  QuadPass quads_;
  SkyPass sky_;
  SeaPass sea_;
  std::optional<Framebuffer> reflection_;
  // Only compared, to tell whose reflection is kept.
  const Camera* reflected_for_ = nullptr;
  // Starts at -2 because in frame 0 the frame before is -1, which must not match.
  int64_t reflected_in_ = -2;  // the frame
};

}  // namespace engine::gl
