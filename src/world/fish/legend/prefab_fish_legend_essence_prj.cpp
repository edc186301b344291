/*
 * Moves the shards of two kinds once Fire has armed them. The falling one ends in a burst at deck
 * height or, if tapped, shrinks away; both ways disarm it first, so one cannot follow the other.
 * The background one inherits Fire and the random turn, but flies along its own axes and is
 * destroyed once out of sight.
 */
#include "world/fish/legend/prefab_fish_legend_essence_prj.h"

#include <algorithm>

#include "engine/render/model.h"
#include "engine/render/touch_area.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "world/fish/attacker.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_fish_legend_essence_prj) {
  using T = prefab_fish_legend_essence_prj;
  type.field("onExplodeParticle", &T::onExplodeParticle).method("Fire", &T::Fire).method("onTouched", &T::onTouched);
}

ENGINE_COMPONENT(prefab_fish_legend_essence_background_prj) {
  type.method("Fire", &prefab_fish_legend_essence_prj::Fire);
}

void prefab_fish_legend_essence_prj::wake() {
  // For the falling shard this changes just the look, as its path ignores the rotation; for the
  // background one it also turns the flight.
  node().euler.z += static_cast<float>(engine::world().visual_random.range(0, 360));
}

void prefab_fish_legend_essence_prj::Fire(engine::Vec2 speed) {
  fireSpeed = speed;
  fired = true;
}

void prefab_fish_legend_essence_prj::onTouched() {
  disarm();
  start_routine(IE_Shrink());
}

void prefab_fish_legend_essence_prj::onUpdate() {
  if (!fired) return;
  const engine::Vec3 from = node().world_position();
  const engine::Vec3 to = from + engine::Vec3(fireSpeed * engine::delta_time(), 0);
  node().set_world_position(to);

  // The whole step is tested, or a long frame would carry it through the deck.
  const float deck = angler_position().y;
  // The height on this step closest to the deck. Going from 3 to -2 with the deck at 0 gives 0, a
  // hit, though neither end is near. Sideways distance plays no part.
  const float nearest = std::clamp(deck, std::min(from.y, to.y), std::max(from.y, to.y));
  if (std::abs(nearest - deck) >= kHitRange) return;
  disarm();
  onExplode();
}

void prefab_fish_legend_essence_prj::onExplode() {
  burst_on_angler(onExplodeParticle, node().world_position());
  node().destroy();
}

void prefab_fish_legend_essence_prj::disarm() {
  fired = false;
  // With the area off, a second tap cannot start a second shrink.
  if (auto* area = node().get<engine::TouchArea>()) area->set_enabled(false);
}

engine::Routine prefab_fish_legend_essence_prj::IE_Shrink() {
  while (!shrink_away(node())) co_await engine::next_frame();
  node().destroy();
}

void prefab_fish_legend_essence_background_prj::onUpdate() {
  if (!fired) return;
  // The speed is turned by the node's angles: at a z angle of 90, a speed of (2, 0) moves it up.
  node().position +=
      engine::Vec3(engine::rotation_matrix(node().euler) * engine::Vec4(fireSpeed * engine::delta_time(), 0, 0));
  const auto* model = node().get<engine::Model>();
  if (!model || !model->seen()) node().destroy();
}

}  // namespace reeflark
