#include "core/addon_setting.h"
#include "data/data_skill.h"
#include "engine/scene/registry.h"
#include "online/addon.h"
#include "player/player.h"
#include "player/player_skill.h"

namespace reeflark {

// Shows an effect about the angler for as long as one skill is on.
class anim_character_skillEffect : public engine::Component {
 public:
  const data_skill_element* skill = nullptr;
  engine::Handle<engine::Node> particle;

  void update() override {
    particle->set_active(player::isLoaded() && player::ins->skill->isOn(skill) && addon::ins->setting->skill_effect());
  }
};

ENGINE_COMPONENT(anim_character_skillEffect) {
  type.field("skill", &anim_character_skillEffect::skill).field("particle", &anim_character_skillEffect::particle);
}

}  // namespace reeflark
