/*
 * Moves and turns a camera node to a viewpoint over the given seconds.
 */
#pragma once

#include "engine/scene/node.h"

namespace reeflark {

// The viewpoint's position and angles are read once, at the call.
void glide(engine::Node& camera, const engine::Node& viewpoint, float seconds);

}  // namespace reeflark
