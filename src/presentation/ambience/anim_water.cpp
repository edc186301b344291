/*
 * Slides a row of sea tiles along x while the ship moves, and puts a tile that has gone too far
 * back behind the hindmost one. The sea's drift is taken from the first tile's world position.
 */
#include "presentation/ambience/anim_water.h"

#include <algorithm>

#include "engine/render/sea.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "player/player_ship.h"

namespace reeflark {

ENGINE_COMPONENT(anim_water) {
  type.field("waters", &anim_water::waters)
      .field("waters_renderer", &anim_water::waters_renderer)
      .field("speed", &anim_water::speed)
      .field("water_offset", &anim_water::water_offset);
}

void anim_water::wake() {
  for (int place = 1; const engine::Handle<engine::Node>& tile : waters)
    tile->position = {float(place--) * water_offset, 0, 0};
}

void anim_water::Set_Quality(Quality quality) {
  // Any other quality leaves the renderer as it is.
  if (quality == Quality::high || quality == Quality::low) waters_renderer->detailed = quality == Quality::high;
}

void anim_water::update() {
  if (waters.empty() || !player::isLoaded() || !player::ins->ship->moving()) return;

  const auto x_of = [](const engine::Handle<engine::Node>& tile) { return tile->position.x; };
  for (const engine::Handle<engine::Node>& tile : waters) tile->position.x += speed * engine::delta_time();
  for (const engine::Handle<engine::Node>& tile : waters) {
    // The minimum is looked up anew for each tile, so two that wrap in one frame queue up one
    // behind the other. With an offset of 120 and tiles at 181, 61 and -59, the first goes to
    // -179.
    if (x_of(tile) > 1.5F * water_offset) tile->position.x = x_of(std::ranges::min(waters, {}, x_of)) - water_offset;
  }
  waters_renderer->drift = waters.front()->world_position().x;
}

}  // namespace reeflark
