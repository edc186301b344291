// Draws the running world as it stands, off screen and with smoothed edges, at Device::screen_size.
// It needs no display; the first call starts a renderer that lasts as long as the world. Throws DisplayError.
#pragma once

#include <filesystem>

#include "engine/host/display.h"
#include "engine/widgets/bitmap.h"

namespace engine {

Bitmap take_screenshot();
void save_screenshot(const std::filesystem::path& file);

}  // namespace engine
