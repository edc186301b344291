/*
 * Plays one-shot effects at a point in the world, chosen by index or by name. A name is first
 * turned into an index into `prefabs`; idle_effect then takes a finished effect from that index's
 * pool or makes another.
 */
#include "presentation/actors/anim_particle.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

namespace reeflark {

ENGINE_COMPONENT(anim_particle) { type.field("prefabs", &anim_particle::prefabs); }

void anim_particle::Play(engine::Vec3 position, int index) {
  if (index < 0 || index >= std::ssize(prefabs) || prefabs[index].empty()) return;
  engine::ParticleSystem* effect = idle_effect(index);
  if (!effect) return;
  effect->node().set_world_position(position);
  effect->play();
}

void anim_particle::Play(engine::Vec3 position, std::string_view name) {
  // The slash makes the name match the whole last part: "hit" finds "fx/hit" but not "fx/big_hit".
  // The first match wins.
  const std::string ending = fmt::format("/{}", name);
  const auto found = std::ranges::find_if(prefabs, [&](const std::string& path) { return path.ends_with(ending); });
  if (found == prefabs.end()) return engine::log_warning(fmt::format("No pooled effect is called \"{}\"", name));
  Play(position, static_cast<int>(found - prefabs.begin()));
}

engine::ParticleSystem* anim_particle::idle_effect(int index) {
  auto& pool = dic[index];
  for (const auto& effect : pool) {
    if (effect && !effect->playing()) return effect.get();
  }

  const engine::Node* made = engine::instantiate(prefabs[index], node());
  engine::ParticleSystem* effect = made ? made->get<engine::ParticleSystem>() : nullptr;
  // A template without a particle system on its top node is not pooled, and Play then does
  // nothing.
  if (effect) pool.emplace_back(effect);
  return effect;
}

}  // namespace reeflark
