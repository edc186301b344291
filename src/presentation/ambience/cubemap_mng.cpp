/*
 * Copies the atmosphere into the stage's reflection, so later sky changes do not show there until
 * the next bake.
 */
#include "presentation/ambience/cubemap_mng.h"

#include "engine/render/atmosphere.h"
#include "engine/scene/registry.h"

namespace reeflark {

ENGINE_COMPONENT(CubemapMng) { type.field("atmosphere", &CubemapMng::atmosphere); }

void CubemapMng::BakeCubemap() {
  if (atmosphere) engine::stage().reflection = std::make_shared<const engine::Air>(*atmosphere);
}

}  // namespace reeflark
