/*
 * Takes a tap anywhere on the screen as the wish to return to cam's main mode.
 */
#include "presentation/cameras/cam_screensaver.h"

#include "engine/scene/registry.h"
#include "presentation/cam.h"

namespace reeflark {

ENGINE_COMPONENT(cam_screensaver) { type.field("order", &cam_screensaver::order); }

void cam_screensaver::OnClick() { cam::ins->Set_Mod(cam::mode::main); }

}  // namespace reeflark
