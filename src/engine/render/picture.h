// Pictures from content, made at the size asked for and without a display. A picture is named without its ending:
//   "<path>.svg"   a drawing
//   "<path>.json"  a portrait of a model, such as {"template": "Prefab/skin/hat/hat_001", "turn": [-15, 30, 0]};
//                  see docs/models.md
// With neither, it is a portrait of the template of the same name: "Icon/fish/cod" shows "Prefab/fish/cod".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/widgets/bitmap.h"

namespace engine {

bool has_picture(std::string_view path);
// Fitted into the middle of that size. None, with a warning, when it is missing or broken.
std::optional<Bitmap> load_picture(std::string_view path, glm::ivec2 size);

bool save_png(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
