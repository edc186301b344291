/*
 * Swaps the shown fish's model in and out, and passes animation triggers and splashes on. Set_Fish
 * makes the model and looks up its animator and prefab_fish; while there is no animator, the
 * animation calls do nothing and the clip length is 0.
 */
#include "presentation/actors/anim_fish.h"

#include "core/refresher.h"
#include "data/data_fish.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "world/fish/prefab_fish.h"

namespace reeflark {

ENGINE_COMPONENT(anim_fish) {
  type.field("particle_water_cam", &anim_fish::particle_water_cam);
  type.field("particle_water_small", &anim_fish::particle_water_small);
  type.field("particle_water_big", &anim_fish::particle_water_big);
}

void anim_fish::wake() {
  Refresher::Initiate.add(*this, [this] {
    UnSet_Fish();
    Play_Particle_Water(false);
  });
}

void anim_fish::Set_Fish(const data_fish_element* shown) {
  // The old model and its handles go first, so a null `shown` or a template that yields nothing
  // leaves them empty.
  UnSet_Fish();
  fish = shown;
  obj = fish ? engine::instantiate(fish->prefab(), node()) : nullptr;
  if (!obj) return;
  animator = obj->get_in_children<engine::Animator>();
  prefab_ = obj->get_in_children<prefab_fish>();
}

void anim_fish::UnSet_Fish() {
  if (obj) obj->destroy();
  obj = nullptr;
  animator = nullptr;
  prefab_ = nullptr;
}

void anim_fish::Anim_Play(state trigger) {
  if (animator) animator->set_trigger(engine::enum_name(trigger));
}

void anim_fish::Anim_Touch() {
  if (animator) animator->set_trigger("touch");
}

float anim_fish::Anim_Length() const { return animator ? animator->clip_length() : 0; }

void anim_fish::Play_Particle_Water(bool active) {
  // Both are stopped, since `fish` may have changed after one was started.
  if (!active) {
    particle_water_small->stop();
    particle_water_big->stop();
    return;
  }
  (fish && fish->type == data_fish::Type::nor ? particle_water_small : particle_water_big)->play();
}

}  // namespace reeflark
