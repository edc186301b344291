/*
 * Finds pictures by name, measures them and rasterises them at a requested size. Sizes are
 * remembered under the name as given, while bitmaps are made anew at each call.
 */
#include "engine/widgets/sprites.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view kHome = "Icon/ui/";
constexpr Vec2 kPortraitSize{64, 64};

std::string path_of(std::string_view name) {
  return std::string(name.find('/') == std::string_view::npos ? kHome : "").append(name);
}

// Reads the third and fourth numbers: viewBox="0 0 24 32" gives 24 by 32. Numbers that do not
// parse leave a zero, which leads to the default size.
Vec2 view_box_size(const std::string& svg) {
  constexpr std::string_view kAttribute = "viewBox=";
  const size_t at = svg.find(kAttribute);
  if (at == std::string::npos) return kPortraitSize;
  std::istringstream numbers(svg.substr(at + kAttribute.size(), 80));
  // The classic locale keeps the point as decimal mark, whatever the global locale.
  numbers.imbue(std::locale::classic());
  Vec4 box(0);
  numbers.ignore() >> box.x >> box.y >> box.z >> box.w;
  return box.z > 0 && box.w > 0 ? Vec2(box.z, box.w) : kPortraitSize;
}

}  // namespace

bool Sprites::exists(std::string_view name) const { return has_picture(path_of(name)); }

Vec2 Sprites::natural_size(std::string_view name) {
  if (const auto found = sizes_.find(name); found != sizes_.end()) return found->second;
  const std::string path = path_of(name);
  const bool found = has_picture(path);
  if (!found) log_warning(fmt::format("There is no sprite {}", path));
  // The zero of a missing sprite is stored too, so the warning is not repeated. A picture without
  // an SVG gets the default size.
  return sizes_[std::string(name)] = found ? view_box_size(content().read(path + ".svg").value_or("")) : Vec2(0);
}

Bitmap Sprites::rasterise(std::string_view name, glm::ivec2 size) const {
  const std::string path = path_of(name);
  return has_picture(path) ? load_picture(path, size).value_or(Bitmap()) : Bitmap();
}

Sprites& sprites() { return service<Sprites>(); }

}  // namespace engine
