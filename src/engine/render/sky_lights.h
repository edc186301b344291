// The small bright things of the sky, and their glitter on the sea, as sprites.
#pragma once

#include "engine/render/draw_queue.h"

namespace engine {

void queue_sun_and_stars(DrawQueue& queue, double time);
void queue_glitter(DrawQueue& queue, double time);

}  // namespace engine
