// The overlay that draws a canvas.
#pragma once

#include "engine/render/stage.h"

namespace engine {

class Canvas;

void draw_canvas(Canvas& canvas, const DrawTarget& target);

}  // namespace engine
