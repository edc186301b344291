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

  // Draws the overlays, lowest first, on the bound target.
  void draw(std::span<const Overlay* const> overlays, glm::ivec2 target_size);

  // Stretches the world over the target with the interface over it, in one pass. The interface is kept from
  // frame to frame, clear where it shows none, and drawn again only where its triangles changed since the last.
  void draw_over_world(std::span<const Overlay* const> overlays, const Framebuffer& world, GLuint target,
                       glm::ivec2 target_size);

  // Lets the kept interface go, when the frames no longer draw it.
  void forget_layer();

 private:
  using Vertex = DrawList::Vertex;

  // The frame's triangles, with the textures' new pixels sent to the renderer.
  void paint(std::span<const Overlay* const> overlays, glm::ivec2 target_size);
  void draw_batches(const DrawList& batches);
  void update_layer(glm::ivec2 target_size);

  Program program_;
  Program over_world_;
  Geometry geometry_;
  Geometry whole_target_;
  std::map<std::weak_ptr<engine::Texture>, Texture, std::owner_less<>> textures_;
  DrawList list_;
  TextureWrites written_;

  std::optional<Framebuffer> layer_;
  FrameTriangles shown_, painted_;  // the layer's triangles, and the frame's
  DrawList redrawn_;
};

}  // namespace engine::gl
