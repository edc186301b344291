/*
 * Passes the events of a fish model's clips on to the scene's effects and the sound player. Each
 * handler tests the singleton it needs and does nothing without it, so the same clips can play
 * with no scene around them.
 */
#include "world/fish/prefab_fish.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/registry.h"
#include "presentation/actors/anim_fish.h"
#include "presentation/actors/anim_particle.h"
#include "presentation/anim.h"
#include "presentation/sound.h"

namespace reeflark {

ENGINE_COMPONENT(prefab_fish) {
  // Clips find the handlers by these registered strings, so renaming one breaks the clips that use
  // it.
  type.field("pos_rod", &prefab_fish::pos_rod)
      .field("pos_hit", &prefab_fish::pos_hit)
      .field("body", &prefab_fish::body)
      .field("tilt", &prefab_fish::tilt)
      .method("Particle_Water_Cam", &prefab_fish::Particle_Water_Cam)
      .method("Particle_Water_On", &prefab_fish::Particle_Water_On)
      .method("Particle_Water_Off", &prefab_fish::Particle_Water_Off)
      .method("Particle_Death", &prefab_fish::Particle_Death)
      .method("Play_Sfx_Clip", &prefab_fish::Play_Sfx_Clip);
}

// A model can also be shown where there is no fishing scene, as in the preview tool.

void prefab_fish::Particle_Water_Cam() {
  if (anim::ins) anim::ins->fish->particle_water_cam->play();
}

void prefab_fish::Particle_Water_On() {
  if (anim::ins) anim::ins->fish->Play_Particle_Water(true);
}

void prefab_fish::Particle_Water_Off() {
  if (anim::ins) anim::ins->fish->Play_Particle_Water(false);
}

void prefab_fish::Particle_Death() {
  constexpr int kFishBurst = 0;
  // pos_hit is read only after the test, so without a scene it may be unset.
  if (anim::ins) anim::ins->particle->Play(pos_hit->world_position(), kFishBurst);
}

void prefab_fish::Play_Sfx_Clip(std::string_view clip) {
  // Tested apart from anim, so a clip can still sound where there is no scene.
  if (sound::ins) sound::ins->Play_Sfx(clip);
}

}  // namespace reeflark
