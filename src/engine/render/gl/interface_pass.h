// The interface: the overlays' textured triangles, drawn straight on a target or kept in a layer of their own.
#pragma once

#include <optional>
#include <span>

#include "engine/render/gl/framebuffer.h"
#include "engine/render/stage.h"
#include "engine/widgets/changed_areas.h"

namespace engine::gl {

class InterfacePass {
 public:
  InterfacePass();

  // Draws the overlays, lowest first, over what the target holds.
  void draw(std::span<const Overlay* const> overlays, GLuint target, glm::ivec2 target_size);

  // Stretches the world over the target with the interface over it. Where the interface covers much of the target
  // and changes little from frame to frame, it is kept in a layer of its own, clear where it shows nothing, drawn
  // again only where its triangles changed, and laid over the world in the pass that stretches it.
  void draw_over_world(std::span<const Overlay* const> overlays, const Framebuffer& world, GLuint target,
                       glm::ivec2 target_size);
  bool keeps_layer() const { return keeps_layer_; }

  // Lets the kept interface go, when the frames no longer draw it over a stretched world.
  void forget_layer();

 private:
  using Vertex = DrawList::Vertex;

  // The frame's triangles, with the textures' new pixels sent to the renderer.
  void paint(std::span<const Overlay* const> overlays, glm::ivec2 target_size);
  void draw_list(glm::ivec2 target_size);
  void draw_batches(const DrawList& batches);
  // Where the frame's triangles differ from the last frame's; and whether keeping the layer would pay, from them.
  std::vector<PixelBox> follow_changes(glm::ivec2 target_size);
  void update_layer(std::vector<PixelBox> changed, glm::ivec2 target_size);
  // Binds the target for a program drawn over all of it with the world's picture, made at its first use.
  Program& draw_over_whole(std::optional<Program>& program, std::string_view source, const Framebuffer& world,
                           GLuint target, glm::ivec2 target_size);

  Program program_;
  std::optional<Program> stretch_, over_world_;
  Geometry geometry_;
  Geometry whole_target_;
  std::map<std::weak_ptr<engine::Texture>, Texture, std::owner_less<>> textures_;
  DrawList list_;
  TextureWrites written_;

  std::optional<Framebuffer> layer_;
  bool keeps_layer_ = false;
  double spared_ = 0;               // screens of triangles a frame, followed over the last few
  FrameTriangles shown_, painted_;  // the last frame's triangles, and this one's
  glm::ivec2 shown_size_{0};
  DrawList redrawn_;
};

}  // namespace engine::gl
