/*
 * Shows a hat's front trimmings and hides the back ones, or the reverse, skipping a side that is
 * absent.
 */
#include "presentation/actors/prefab_hat.h"

#include "engine/scene/registry.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_hat) { type.field("front", &prefab_hat::front).field("back", &prefab_hat::back); }

void prefab_hat::Refresh_Side(bool isFront) {
  if (front) front->set_active(isFront);
  if (back) back->set_active(!isFront);
}

}  // namespace reeflark
