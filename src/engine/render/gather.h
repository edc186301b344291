#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"

namespace engine {

// Everything on the stage that the camera sees, particles included.
DrawQueue gather(const Camera& camera);

}  // namespace engine
