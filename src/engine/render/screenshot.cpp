/*
 * Makes sure that a renderer exists, then has it draw the world into a bitmap.
 */
#include "engine/render/screenshot.h"

#include <fmt/core.h>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

Bitmap take_screenshot() {
  // The renderer needs a Display to exist before it is first asked for; later calls find it
  // running.
  if (!world().find_service<Renderer>()) service<Display>();
  return service<Renderer>().draw_to_bitmap();
}

void save_screenshot(const std::filesystem::path& file) {
  if (!save_png(take_screenshot(), file)) throw DisplayError(fmt::format("cannot write {}", file.string()));
}

}  // namespace engine
