#include "cutscene/cutscene_camera.h"

#include "engine/animation/tween.h"
#include "engine/scene/registry.h"

namespace reeflark {
namespace {

// Lets cuts send the camera on their node to any of a scene's viewpoints.
class cutscene_camera : public engine::Component {
 public:
  float glide_time = 1.4F;

  void glide_to(engine::Handle<engine::Node> viewpoint) { glide(node(), *viewpoint, glide_time); }
};

}  // namespace

ENGINE_COMPONENT(cutscene_camera) {
  type.field("glide_time", &cutscene_camera::glide_time).method("glide_to", &cutscene_camera::glide_to);
}

void glide(engine::Node& camera, const engine::Node& viewpoint, float seconds) {
  engine::tween_position(camera, viewpoint.world_position(), {seconds});
  engine::tween_rotation(camera, viewpoint.world_euler(), {seconds});
}

}  // namespace reeflark
