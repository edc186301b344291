// Draws a described mesh at its node (see docs/models.md). The mesh is built when it is first drawn, and shared by all
// models with the same description and palettes, so a run without a display never pays for it.
#pragma once

#include <memory>

#include "engine/model/bend.h"
#include "engine/model/material.h"
#include "engine/render/draw_queue.h"
#include "engine/render/stage.h"

namespace engine {

class Model : public Drawable {
 public:
  Color tint;               // multiplies; an alpha below 1 makes it see-through
  Color emission{0, 0, 0};  // adds
  Shading shading = Shading::lit;
  float outline_width = 0;  // in world units; actors wear kActorOutline, scenery none
  float shine = 0;          // how much of the reflection cubemap it shows, 0..1
  bool reflected = true;    // in the sea
  Bend bend;

  static constexpr float kActorOutline = 0.026F;

  // Takes a template's entry: the description itself, with any of the fields above beside its parts.
  void describe(const Json& description);

  // Where two slots name a colour, the later holds. An empty slot leaves the description's own colours.
  void set_material(int slot, std::shared_ptr<Material> material);
  void set_materials(const std::vector<std::string>& paths);
  std::shared_ptr<Material> material(int slot = 0) const;
  void set_alpha(float alpha) { tint.a = alpha; }

  // Where a point of the unbent model is now, in the world: the tip of a rod.
  Vec3 bent_point(Vec3 local_point) const;
  // Whether a live camera would show anything within that distance of its node.
  bool seen(float radius = 1) const;
  // Builds it now. A broken description is logged and gives an empty mesh.
  const std::shared_ptr<const Mesh>& mesh() const;

  void draw(DrawQueue& queue) const override;

 private:
  struct Source;

  std::shared_ptr<const Source> source_;
  std::vector<std::shared_ptr<Material>> materials_;
  mutable std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
