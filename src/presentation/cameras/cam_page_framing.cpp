/*
 * Eases the camera's node between rest and a framed pose: a share between 0 and 1 creeps up while
 * the bottom tab bar has a page open, falls otherwise, and scales the position, tilt and lens
 * shift together.
 */
#include "presentation/cameras/cam_page_framing.h"

#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "ui/ui.h"
#include "ui/ui_global_tab.h"

namespace reeflark {
namespace {

constexpr float kSeconds = 0.35F;

bool page_is_shown() {
  ui_global_tab* tabs = ui::ins ? ui::ins->tab_bottom : nullptr;
  return tabs && tabs->live() && tabs->page_opened() >= 0;
}

}  // namespace

ENGINE_COMPONENT(cam_page_framing) {
  type.field("offset", &cam_page_framing::offset)
      .field("tilt", &cam_page_framing::tilt)
      .field("lens_shift", &cam_page_framing::lens_shift);
}

void cam_page_framing::late_update() {
  const float wanted = page_is_shown() ? 1 : 0;
  // Once settled nothing more is written, which relies on move_towards landing exactly on 0 or 1.
  if (progress_ == wanted) return;
  progress_ = engine::move_towards(progress_, wanted, engine::world().time.unscaled_delta / kSeconds);
  const float eased = glm::smoothstep(0.0F, 1.0F, progress_);
  // The position is replaced, not added to, so with no page open the node comes to rest at its
  // parent's origin.
  node().position = offset * eased;
  node().euler.x = tilt * eased;
  if (auto* camera = node().get<engine::Camera>()) camera->lens_shift.y = lens_shift * eased;
}

}  // namespace reeflark
