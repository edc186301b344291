/*
 * Keeps what drawing meshes needs from one frame to the next: uploaded geometry by mesh address, a
 * program for each look, and the sky's reflection.
 */
#pragma once

#include <optional>

#include "engine/render/gl/view.h"

namespace engine::gl {

class MeshPass {
 public:
  MeshPass() = default;
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;
  ~MeshPass() { glDeleteTextures(1, &cubemap_); }

  void draw_solid(const View& view);
  void draw_see_through(const View& view);
  // Upside down, with an alpha that fades with height: what the sea reflects.
  void draw_mirrored(const View& view);

  void forget_unused();

 private:
  struct Uploaded {
    explicit Uploaded(const std::shared_ptr<const Mesh>& mesh);

    std::weak_ptr<const Mesh> source;
    Geometry geometry;
  };
  enum class Side { surface, outline, mirror };
  enum class Look { plain, shiny, outline };

  void draw(const View& view, const MeshDraw& item, Side side);
  Program& program_for(const View& view, Look look);
  void bind_reflection(const View& view);

  std::map<const Mesh*, Uploaded> uploaded_;
  std::array<std::optional<Program>, 3> programs_;
  // Null at the start of a pass; tells whether the view's uniforms must be sent again.
  Program* in_use_ = nullptr;
  GLuint cubemap_ = 0;
  // Held so that its address can't be reused while the cube map is compared with it.
  std::shared_ptr<const Air> reflected_air_;
};

}  // namespace engine::gl
