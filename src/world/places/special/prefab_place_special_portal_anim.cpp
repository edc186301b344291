/*
 * Copies one emission value to the models at each update, equally in three channels, so the glow
 * changes in strength and not in hue.
 */
#include "world/places/special/prefab_place_special_portal_anim.h"

#include "engine/render/model.h"
#include "engine/scene/registry.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_place_special_portal_anim) {
  using Glow = prefab_place_special_portal_anim;
  // Only meshRenderers and emission are declared in this class; the rest are inherited.
  type.field("meshRenderers", &Glow::meshRenderers)
      .field("emission", &Glow::emission)
      .field("audioSource", &Glow::audioSource)
      .field("volume", &Glow::volume)
      .field("distance_max", &Glow::distance_max);
}

void prefab_place_special_portal_anim::update() {
  for (const auto& model : meshRenderers) model->emission = {emission, emission, emission, 1};
}

}  // namespace reeflark
