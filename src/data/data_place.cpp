/*
 * Reads the places of the sea map and answers what the player can do with them at the moment.
 * Name, type and the loaded fields are fixed data, while interaction, current boss, further bosses
 * and craft level are worked out from the player's state on each call. The field, harbor and
 * special kinds read the common fields through the base class and then add their own.
 */
#include "data/data_place.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data.h"
#include "data/data_craft.h"
#include "data/data_cutscene.h"
#include "data/data_fish.h"
#include "data/data_quest.h"
#include "data/data_skin.h"
#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"
#include "data/loading/read_conditions.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_craft.h"
#include "player/player_place.h"
#include "player/player_quest.h"

namespace reeflark {

// A place can be in the list and still not be found by name, because the dictionary takes just the
// loadable ones.
data_place::data_place(const entry_store& entries)
    : list(entries.all<data_place_element>()), dic(entries.all_loadable<data_place_element>()) {}

std::string data_place_element::prefab() const {
  return fmt::format("Prefab/place/{}/{}", engine::enum_name(type), name);
}

std::string data_place_element::name_noPrefix() const {
  return name_without(fmt::format("place_{}_", engine::enum_name(type)));
}

bool data_place_element::isVisible() const {
  // Without any checker this is false, so such a place stays hidden.
  return std::ranges::any_of(visibility_checker, &DimensionalConditionChecker::check_condition);
}

bool data_place_element::isInteractable() const {
  // Being visible is not enough for a legend place: it must also be the very one that the player's
  // state holds as the current legend.
  return isVisible() && (type != data_place::Type::legend || player::ins->place->place_legend() == this);
}

bool data_place_element::isCurrentBoss() const {
  // The rank must match exactly; a field below the player's rank no longer counts.
  return type == data_place::Type::field && rank == player::ins->character->rank();
}

void data_place_element::read_fields(entry_reader& fields) {
  type = type_in_name<data_place::Type>(name, "place_");
  // The default is set before the fields are read, so that an entry with its own icon replaces it.
  icon = "Icon/place/" + name;
  fields.required("visibility_checker", visibility_checker)
      .required("position", position)
      .required("rank", rank)
      .optional("prevent_load", prevent_load)
      .optional("icon", icon)
      .optional("freePortal", freePortal)
      .optional("cutscene", cutscene)
      .optional("constant", constant)
      .optional("charge_time", charge_time)
      .optional("upgrade_manager", upgrade_manager);
  // Derived from the rank limits, so it has to come after upgrade_manager is read.
  upgradable_place = !upgrade_manager.max_level_limits.limit_max_level_by_rank.empty();
}

const data_fish_element* data_place_element_field::fish_rare() const {
  // The rare fish shares the field's short name: "place_field_a" looks for "fish_rare_a".
  const data_fish_element* rare = data::ins->fish->dic.find("fish_rare_" + name_noPrefix());
  return rare ? rare : fish_boss();
}

const data_fish_element* data_place_element_field::fish_boss() const {
  return data::ins->fish->dic.at("fish_boss_" + name_noPrefix());
}

const data_fish_element* data_place_element_field::another_avaliable_boss() const {
  const int player_rank = player::ins->character->rank();
  // The search runs from the back of a list in ascending rank, so the first match is the highest.
  // With further bosses of rank 2 and 5, the latter for the same rank only, a player of rank 5
  // gets the second and a player of rank 6 gets the first.
  const auto highest =
      std::find_if(another_fish_list.rbegin(), another_fish_list.rend(), [&](const FishRankPair& boss) {
        if (boss.need_quest && !player::ins->quest->Is_Completed_Quest(boss.need_quest)) return false;
        return boss.appear_only_same_rank ? player_rank == boss.rank : player_rank >= boss.rank;
      });
  return highest == another_fish_list.rend() ? nullptr : highest->fish;
}

void data_place_element_field::read_fields(entry_reader& fields) {
  data_place_element::read_fields(fields);
  fields.optional("boss_once", boss_once).optional("another_fish_list", another_fish_list);
  // another_avaliable_boss relies on this order. Bosses of equal rank keep their order in the
  // data, and the later one is tried first.
  std::ranges::stable_sort(another_fish_list, {}, &FishRankPair::rank);
}

void read(const engine::Json& json, data_place_element_field::FishRankPair& pair) {
  entry_reader(json)
      .required("fish", pair.fish)
      .required("rank", pair.rank)
      .optional("appear_only_same_rank", pair.appear_only_same_rank)
      .optional("need_quest", pair.need_quest)
      .finish();
}

void data_place_element_harbor::read_fields(entry_reader& fields) {
  data_place_element::read_fields(fields);
  fields.optional("skin", skin);
}

double data_place_element_special::charge_time_now() const {
  if (!crafts_for_upgrade) return charge_time;
  // The multiplier adds up per craft level: 60 seconds with mult 0.5 at level 2 give (0.5 * 2 + 1)
  // * 60 = 120, and with mult -0.25 they give 30.
  return (crafts_for_upgrade->mult * static_cast<float>(craft_lv()) + 1) * static_cast<float>(charge_time);
}

int data_place_element_special::craft_lv() const {
  const player_craft_element* progress = player::ins->craft->Get_element(crafts_for_upgrade);
  // A craft without progress counts as level 0, which leaves the charge time unchanged.
  return progress ? progress->lv : 0;
}

void data_place_element_special::read_fields(entry_reader& fields) {
  data_place_element::read_fields(fields);
  fields.optional("crafts_for_upgrade", crafts_for_upgrade);
}

}  // namespace reeflark
