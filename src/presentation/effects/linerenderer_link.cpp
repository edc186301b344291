/*
 * Redraws the line each frame between the two nodes' current places, and leaves it as it was when
 * the target is gone.
 */
#include "presentation/effects/linerenderer_link.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace reeflark {

ENGINE_COMPONENT(Linerenderer_Link) {
  type.field("pos_target", &Linerenderer_Link::pos_target).field("Uv_Anim", &Linerenderer_Link::Uv_Anim);
}

void Linerenderer_Link::update() {
  constexpr float kDashesASecond = 5;

  auto* line = node().get<engine::LineRenderer>();
  if (!line || !pos_target) return;
  line->points = {node().world_position(), pos_target->world_position()};
  if (!Uv_Anim) return;
  line->dash_offset -= kDashesASecond * engine::delta_time();
  // Adding a whole 1 keeps the offset from growing without end: -1.06 becomes -0.06.
  if (line->dash_offset < -1) line->dash_offset += 1;
}

}  // namespace reeflark
