/*
 * Builds the player's node: one component for each part of the player's state, and a hub that
 * holds a pointer to each of them. The node owns the components, and the hub's pointers are how
 * other code reaches one part from another. Adding a part therefore takes both an add on the node
 * and a field in the hub.
 */
#include "player/player.h"

#include "app/scene/game_scene.h"
#include "cutscene/player_cutscene.h"
#include "player/player_character.h"
#include "player/player_craft.h"
#include "player/player_currency.h"
#include "player/player_dimension.h"
#include "player/player_enhance.h"
#include "player/player_farm.h"
#include "player/player_fish.h"
#include "player/player_hidden.h"
#include "player/player_inven.h"
#include "player/player_mail.h"
#include "player/player_mastery.h"
#include "player/player_pet.h"
#include "player/player_place.h"
#include "player/player_quest.h"
#include "player/player_quest_group.h"
#include "player/player_record.h"
#include "player/player_relic.h"
#include "player/player_setting.h"
#include "player/player_ship.h"
#include "player/player_skill.h"
#include "player/player_skin.h"
#include "player/player_time.h"
#include "player/player_turret.h"
#include "player/player_www.h"

namespace reeflark {

// The models load and save in this order. Quests work out their target places as they load, so the dimension and the
// ship come first.
void build_player(engine::Node& scene) {
  engine::Node& node = scene.add_child("player");
  player& hub = node.add<player>();
  hub.currency = &node.add<player_currency>();
  hub.dimension = &node.add<player_dimension>();
  hub.ship = &node.add<player_ship>();
  hub.mail = &node.add<player_mail>();
  // Comes after the dimension and the ship because its loading needs them; moving it above either
  // would let it work out places from state that is not loaded yet.
  hub.quest = &node.add<player_quest>();
  hub.quest_group = &node.add<player_quest_group>();
  hub.setting = &node.add<player_setting>();
  hub.character = &node.add<player_character>();
  hub.pet = &node.add<player_pet>();
  hub.enhance = &node.add<player_enhance>();
  hub.mastery = &node.add<player_mastery>();
  hub.inven = &node.add<player_inven>();
  hub.craft = &node.add<player_craft>();
  hub.relic = &node.add<player_relic>();
  hub.skin = &node.add<player_skin>();
  hub.place = &node.add<player_place>();
  hub.farm = &node.add<player_farm>();
  hub.fish = &node.add<player_fish>();
  hub.record = &node.add<player_record>();
  hub.hidden = &node.add<player_hidden>();
  hub.time = &node.add<player_time>();
  hub.skill = &node.add<player_skill>();
  using enum data_skin::Type;
  // The turret's index is the list's size before the push, so it counts up with the slots:
  // turret_00 gets 0 while the list is empty, and turret_03 gets 3 when three are in it. The order
  // of the slots is thus also the order in hub.turret.
  for (const data_skin::Type slot : {turret_00, turret_01, turret_02, turret_03}) {
    hub.turret.push_back(&node.add<player_turret>(static_cast<int>(hub.turret.size()), slot));
  }
  hub.www = &node.add<player_www>();
  hub.cutscene = &node.add<player_cutscene>();
}

}  // namespace reeflark
