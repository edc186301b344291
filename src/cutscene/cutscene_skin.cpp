/*
 * Dresses a cutscene in the player's current equipment and keeps the crew in place on a moving
 * ship. On start it notes the template's offsets, builds the ship and fits the turrets;
 * late_update then moves character, pet and turrets to the ship's own mount nodes. The two halves
 * are joined by ship_info: without a player or a prefab_ship it stays empty, and everything
 * remains where the template put it.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "player/player.h"
#include "presentation/actors/anim_turret.h"
#include "presentation/actors/prefab_ship.h"
#include "presentation/actors/skin_slot.h"
#include "presentation/ambience/ambient_controller.h"

namespace reeflark {

// Builds the player's own ship under its node, and puts the crew aboard in what they wear.
class cutscene_skin : public engine::Component {
 public:
  engine::Handle<engine::Node> pos_character;
  engine::Handle<engine::Node> pos_pet;
  std::vector<engine::Handle<engine::Node>> pos_turrets;
  engine::Handle<engine::Camera> mainCam;
  bool sailing = false;

  void start() override {
    // Only the x of each position is kept, and it must be read before late_update first moves
    // these nodes.
    offset_character = {pos_character->world_position().x, 0, 0};
    offset_pet = {pos_pet->world_position().x, 0, 0};
    if (!player::ins) return;

    skin_slot::dress(node());
    build_ship();
    // A template may have more mounts than the player has turrets, or fewer.
    const auto slots = std::min(pos_turrets.size(), player::ins->turret.size());
    // With 4 mounts and 2 turrets, mounts 0 and 1 are fitted and the others are left as they are.
    for (size_t slot = 0; slot < slots; ++slot) {
      skin_model turret;
      anim_turret::dress(static_cast<int>(slot), turret, *pos_turrets[slot]);
    }
  }

  void late_update() override {
    if (!ship_info) return;
    // With a ship mount at (3, 2, 0) and a character offset of -1, the character stands at (2, 2,
    // 0). The pet is placed from that new position, so the character has to be moved first: an
    // offset of 1.5 puts the pet at (3.5, 2, 0).
    pos_character->set_world_position(ship_info->pos_character->world_position() + offset_character);
    pos_pet->set_world_position(pos_character->world_position() + offset_pet);
    for (size_t i = 0; i < std::min(pos_turrets.size(), ship_info->pos_turret.size()); ++i) {
      pos_turrets[i]->set_world_position(ship_info->pos_turret[i]->world_position());
    }
    if (mainCam && Ambient_Controller::ins) mainCam->background = Ambient_Controller::ins->color_sky;
  }

 private:
  void build_ship() {
    skin_model ship;
    ship.wear(data_skin::Type::ship, node());
    ship_info = ship.find<prefab_ship>();
    if (!ship_info) return;
    // The sailing flag is read only here, so changing it after start does not reach the animator.
    if (auto* animator = ship.find<engine::Animator>()) animator->set_bool("move", sailing);
    // These two hang on mounts that belong to the ship, so they can be worn only once ship_info
    // has been found.
    skin_model().wear(data_skin::Type::inven, *ship_info->pos_inven);
    skin_model().wear(data_skin::Type::skill, *ship_info->pos_skill);
  }

  engine::Handle<prefab_ship> ship_info;
  engine::Vec3 offset_character{0};
  engine::Vec3 offset_pet{0};
};

ENGINE_COMPONENT(cutscene_skin) {
  type.field("pos_character", &cutscene_skin::pos_character).field("pos_pet", &cutscene_skin::pos_pet);
  type.field("pos_turrets", &cutscene_skin::pos_turrets).field("mainCam", &cutscene_skin::mainCam);
  type.field("sailing", &cutscene_skin::sailing);
}

}  // namespace reeflark
