// A named look that models share, from a document such as {"palette": {"hair": "#7A4326"}, "emission": "#000000"}.
// Its palette repaints the colours that a model's description names. Tint and emission may change at any time, and
// then change on every model that wears it.
#pragma once

#include <memory>

#include "engine/model/description.h"

namespace engine {

struct Material {
  std::string path;
  Palette palette;
  Color tint;
  Color emission{0, 0, 0};
};

// The same one for the same path while the world lasts. None when there is no such document, or it has no "palette".
std::shared_ptr<Material> shared_material(std::string_view path);

}  // namespace engine
