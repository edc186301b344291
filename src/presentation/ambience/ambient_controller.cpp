/*
 * Pushes the animated sky colours into the atmosphere and the main camera's background, and has
 * the reflections baked again once the colours have drifted far enough. Passes come from both the
 * frame update and Refresher::UI, and a hidden sky skips them whole.
 */
#include "presentation/ambience/ambient_controller.h"

#include "core/refresher.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "presentation/ambience/cubemap_mng.h"
#include "presentation/cam.h"

namespace reeflark {
namespace {

bool sky_is_hidden() {
  if (!cam::ins) return false;
  const cam::mode mode = cam::ins->mode_now;
  return mode == cam::mode::map || mode == cam::mode::screensaver_uiOnly || mode == cam::mode::screensaver_hideAll;
}

}  // namespace

ENGINE_COMPONENT(Ambient_Controller) {
  type.field("cubemapMng", &Ambient_Controller::cubemapMng)
      .field("atmosphere", &Ambient_Controller::atmosphere)
      .field("color_skyEnd", &Ambient_Controller::color_skyEnd)
      .field("color_sky", &Ambient_Controller::color_sky)
      .field("color_ambient", &Ambient_Controller::color_ambient)
      .field("diff_Sum_Max", &Ambient_Controller::diff_Sum_Max);
}

// Another controller leaving the scene must not clear the pointer to the registered one.
Ambient_Controller::~Ambient_Controller() {
  if (ins == this) ins = nullptr;
}

void Ambient_Controller::wake() {
  if (!ins) ins = this;
  color_skyEnd_lastframe = color_skyEnd;
  color_sky_lastframe = color_sky;
  Refresher::UI.add(this, &Ambient_Controller::Update_Ambient);
}

void Ambient_Controller::Update_Ambient() {
  if (sky_is_hidden() || !atmosphere) return;

  // Tested before this pass applies its colours, so the bake takes the sky that earlier passes
  // built up.
  if (diff_Sum > diff_Sum_Max) {
    if (cubemapMng) cubemapMng->BakeCubemap();
    diff_Sum = 0;
  }
  atmosphere->ambient = color_ambient;
  if (take_change(color_skyEnd, color_skyEnd_lastframe)) atmosphere->horizon = color_skyEnd;
  if (take_change(color_sky, color_sky_lastframe)) {
    atmosphere->fog = color_sky;
    if (MainCam) MainCam->background = color_sky;
  }
}

// Compares with the last colour applied, not the last one seen, so a slow drift adds up until it
// counts. Two red steps of 0.15 bring diff_Sum to 0.3, above the default limit of 0.2. A change of
// alpha alone is applied but adds nothing to the sum.
bool Ambient_Controller::take_change(engine::Color now, engine::Color& applied) {
  constexpr float kSameColor = 1e-10F;
  const engine::Vec4 change = glm::abs(now.rgba() - applied.rgba());
  if (glm::dot(change, change) < kSameColor) return false;
  diff_Sum += change.r + change.g + change.b;
  applied = now;
  return true;
}

}  // namespace reeflark
