// The pictures of the SpriteShapes, side by side in one bitmap.
#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/picture.h"

namespace engine {

Bitmap paint_sprite_atlas();
// Where a point of one shape's picture, 0..1 from its top left, lies in the atlas.
Vec2 atlas_point(SpriteShape shape, Vec2 uv);

}  // namespace engine
