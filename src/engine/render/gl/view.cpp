/*
 * Gives the passes their common ground: the uniforms of kViewUniforms, filled from one camera's
 * view, and the blending and depth writing for each kind of layer.
 */
#include "engine/render/gl/view.h"

namespace engine::gl {

void View::use(Program& program) const {
  program.use();
  program.set("view_projection", view_projection);
  program.set("eye", queue.eye);
  program.set("toward_light", glm::normalize(air.light_direction));
  program.set("light", air.light.rgb());
  program.set("ambient", air.ambient.rgb());
  program.set("sun", air.sun.rgb());
  program.set("fog", air.fog.rgb());
  program.set("fog_range", air.fog_range);
  program.set("shallow", air.sea_shallow.rgb());
  program.set("night", air.night);
  const PointLight* lamp = queue.point_light;
  // Without a lamp its colour is black, so the position has no effect. A lamp fades in with the
  // night.
  program.set("lamp_position", lamp ? lamp->node().world_position() : Vec3(0));
  program.set("lamp_color", lamp ? lamp->color.rgb() * lamp->intensity * air.night : Vec3(0));
}

void set_layering(Layering layering) {
  // Layers that leave depth unwritten cannot hide what is drawn after them.
  glDepthMask(layering == Layering::solid || layering == Layering::blended_with_depth);
  if (layering == Layering::solid || layering == Layering::under_all) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine::gl
