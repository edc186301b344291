#pragma once

#include "presentation/actors/anim_fish.h"
#include "presentation/anim.h"
#include "world/fish/prefab_fish.h"

namespace reeflark {

// Where an anchor of the hooked fish's model is in the world; the origin while no model is shown.
inline engine::Vec3 hooked_fish_point(engine::Handle<engine::Node> prefab_fish::*anchor) {
  const prefab_fish* model = anim::ins->fish->prefab();
  return model && model->*anchor ? (model->*anchor)->world_position() : engine::Vec3(0);
}

}  // namespace reeflark
