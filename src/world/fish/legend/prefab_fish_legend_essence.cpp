/*
 * Runs the legend's volley: entering the attack state starts a routine that plays two effects,
 * waits, and then drops shards one at a time from random points in a range. The routine looks at
 * the animator as it goes and ends the volley early once the fight is won. Shards are placed in
 * the scene, not under the fish, and move by themselves after Fire.
 */
#include "world/fish/legend/prefab_fish_legend_essence.h"

#include "core/my_debug.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "world/fish/legend/prefab_fish_legend_essence_prj.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_fish_legend_essence) {
  using T = prefab_fish_legend_essence;
  type.field("sparkParticle", &T::sparkParticle)
      .field("fireflowerParticle", &T::fireflowerParticle)
      .field("projectileSummonDelay", &T::projectileSummonDelay)
      .field("projectile_front", &T::projectile_front)
      .field("fall_projectile_summon_range", &T::fall_projectile_summon_range)
      .field("projectFallSpeed", &T::projectFallSpeed)
      .field("fallProjectSummonOffsetTime", &T::fallProjectSummonOffsetTime)
      .field("fallProjectileCount", &T::fallProjectileCount)
      .method("SummonProjectiles", &T::SummonProjectiles);
}

ENGINE_COMPONENT(fish_legend_essence_fight_state) {
  type.field("nextAttackTimeOffsetMin", &attack_timer::nextAttackTimeOffsetMin)
      .field("nextAttackTimeOffsetMax", &attack_timer::nextAttackTimeOffsetMax);
}

ENGINE_COMPONENT(fish_legend_essence_fight_attack_state) {}

engine::Routine prefab_fish_legend_essence::IE_Attack() {
  for (engine::ParticleSystem* effect : {&*sparkParticle, &*fireflowerParticle}) {
    effect->clear();
    effect->play();
  }
  co_await engine::seconds(projectileSummonDelay);

  // Covers a fight won during the summon delay: the count becomes 0 and the routine goes straight
  // to stopping the sparks.
  const int count = volley_cancelled() ? 0 : fallProjectileCount;
  for (int i = 0; i < count; ++i) {
    drop_projectile();
    if (volley_cancelled()) break;
    // The wait follows the last shard too. With a delay of 2, five shards and an offset of 0.5,
    // they drop from 2 to 4 seconds and the sparks stop at 4.5.
    co_await engine::seconds(fallProjectSummonOffsetTime);
  }
  sparkParticle->stop();
}

void prefab_fish_legend_essence::drop_projectile() const {
  engine::Node* object = engine::instantiate(projectile_front, engine::world().scene());
  auto* projectile = object ? object->get<prefab_fish_legend_essence_prj>() : nullptr;
  // A shard that cannot be made is skipped, and the volley goes on.
  if (!projectile) return;
  object->position = random_point_in(*fall_projectile_summon_range);
  projectile->Fire(projectFallSpeed);
}

bool prefab_fish_legend_essence::volley_cancelled() const {
  // The state is matched by name, so renaming "fight_success" in the animator would end the
  // cancelling. The Animator has to be on this same node.
  if (node().get<engine::Animator>()->current_state().name != "fight_success") return false;
  MyDebug::Log("Summon Falling Projectile Cancel");
  return true;
}

void fish_legend_essence_fight_attack_state::on_state_enter(engine::Animator& /*animator*/,
                                                            const engine::StateInfo& /*state*/) {
  if (auto* fish = node().get<prefab_fish_legend_essence>()) fish->SummonProjectiles();
}

}  // namespace reeflark
