// Turns a model's description (see docs/models.md) into a Mesh. A description is a part, and a part is a shape, a list
// of "parts", or both. The game adds shapes of its own with ENGINE_SHAPE.
#pragma once

#include <map>
#include <string>

#include "engine/json/json.h"
#include "engine/model/mesh_builder.h"

namespace engine {

// Colours by name.
using Palette = std::map<std::string, Color, std::less<>>;
void read(const Json& json, Palette& palette);

// What a shape's generator is given. The builder already stands where the part does.
struct ShapeRequest {
  MeshBuilder& builder;
  const Json& value;  // of the member that names the shape
  const Json& part;
  const Painter& paint;                     // from the part's "color", "bands", "stripes", "vary" and "light"
  std::function<Color(const Json&)> color;  // "#RRGGBB", or a name from the palettes in force
  int seed;                                 // differs between the copies of a repeated part
};

using ShapeGenerator = void (*)(const ShapeRequest&);
bool declare_shape(std::string_view name, ShapeGenerator generator);

// `repaint` holds over the description's own palettes. Throws ContentError.
Mesh build_mesh(const Json& description, const Palette& repaint = {});

}  // namespace engine

// ENGINE_SHAPE(fish) { ... } makes {"fish": <value>} a shape; the body reads `shape`, its ShapeRequest.
#define ENGINE_SHAPE(name)                                                                              \
  static void generate_##name(const ::engine::ShapeRequest& shape);                                     \
  [[maybe_unused]] static const bool declared_##name = ::engine::declare_shape(#name, generate_##name); \
  static void generate_##name(const ::engine::ShapeRequest& shape)
