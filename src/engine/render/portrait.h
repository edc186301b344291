// Paints a model as an icon, on the CPU: in daylight, fitted to the picture, with an ink outline (see docs/models.md).
#pragma once

#include "engine/json/json.h"
#include "engine/render/picture.h"

namespace engine {

// Throws ContentError.
Bitmap paint_portrait(const Json& description, glm::ivec2 size);

}  // namespace engine
