/*
 * Loads the fish, derives their paths and fight time from their type, and pays the level rewards
 * of infinite fish. Type comes from the name at loading and must be set before paths, PREFIX or
 * time are asked for. Rewards compare the player's recorded best with the level of the running
 * game, so check_reward needs both player::ins and game::ins.
 */
#include "data/data_fish.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/data_cutscene.h"
#include "data/data_item.h"
#include "data/data_place.h"
#include "data/data_skin.h"
#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"
#include "gameplay/game.h"
#include "gameplay/game_fish_tracker.h"
#include "player/player.h"
#include "player/player_currency.h"
#include "player/player_dimension.h"
#include "player/player_fish.h"
#include "player/player_skin.h"

namespace reeflark {
namespace {

float fight_seconds(data_fish::Type type) {
  switch (type) {
    case data_fish::Type::rare: return 15;
    case data_fish::Type::boss: return 20;
    case data_fish::Type::legend:
    case data_fish::Type::infinite: return 30;
    // With no default label, a compiler can warn when a new type is not handled here. These two
    // fall to the 10 seconds below.
    case data_fish::Type::nor:
    case data_fish::Type::hidden: break;
  }
  return 10;
}

std::string path_below(std::string_view folder, const data_fish_element& fish) {
  // A boss named fish_boss_a has its icon at Icon/fish/boss/fish_boss_a.
  return fmt::format("{}/fish/{}/{}", folder, engine::enum_name(fish.type), fish.name);
}

}  // namespace

// dic is filled from list, so list must stay declared before it in the class: members are
// initialised in the order of declaration.
data_fish::data_fish(const entry_store& entries) : list(entries.all_loadable<data_fish_element>()), dic(list) {}

std::string data_fish_element::prefab() const { return path_below("Prefab", *this); }
std::string data_fish_element::icon() const { return path_below("Icon", *this); }
std::string data_fish_element::icon_big() const { return path_below("Res", *this); }
std::string data_fish_element::PREFIX() const { return fmt::format("fish_{}_", engine::enum_name(type)); }

bool data_fish_element::resides_in_right_dimension() const {
  return player::ins->dimension->is_in_target_dimension(appear_dimension, deceived_by_fake_dimension,
                                                        player_dimension::ANY_DIMENSION_DIFFICULTY);
}

// Cut to whole seconds: a boss with a time_mult of 1.33 gets 26 seconds, not 26.6.
float data_fish_element::time() const { return std::floor(time_mult * fight_seconds(type)); }

void data_fish_element::read_fields(entry_reader& fields) {
  type = type_in_name<data_fish::Type>(name, "fish_");
  fields.optional("rank_min", rank_min)
      .optional("need_place", need_place)
      .optional("prevent_load", prevent_load)
      .optional("appear_dimension", appear_dimension)
      .optional("deceived_by_fake_dimension", deceived_by_fake_dimension)
      .optional("cutscene", cutscene)
      .optional("reward_item", reward_item)
      .optional("time_mult", time_mult)
      .optional("life_mult", life_mult)
      .optional("bgm", bgm)
      .optional("gpgs_acheivement", gpgs_acheivement);
  // Must stand between the two reads: the first name becomes the default of the second, which the
  // entry may still replace.
  gc_acheivement = gpgs_acheivement;
  fields.optional("gc_acheivement", gc_acheivement);
}

std::vector<int> data_fish_infinite_element::reward_level_info() const {
  std::vector<int> levels;
  for (const LvRewardPair& pair : reward_list) levels.push_back(pair.target_level);
  return levels;
}

void data_fish_infinite_element::check_reward() const {
  const int best = player::ins->fish->get_fish_bestrecord(this);
  const int reached = game::ins->fish_infinite->lv_now;
  for (const LvRewardPair& pair : reward_list) {
    // With a best of 10 and a level of 30 reached, the targets 20 and 30 pay and 10 does not. One
    // catch can pay several rewards.
    if (best < pair.target_level && pair.target_level <= reached) player_receive_reward(pair);
  }
}

void data_fish_infinite_element::player_receive_reward(const LvRewardPair& reward_info) {
  // The skin is optional; a pair may pay currency alone.
  if (reward_info.reward) player::ins->skin->Add(reward_info.reward);
  player::ins->currency->Adds(reward_info.reward_currency);
}

void data_fish_infinite_element::read_fields(entry_reader& fields) {
  // Without this call the type and the common fish fields would keep their defaults.
  data_fish_element::read_fields(fields);
  fields.required("reward_list", reward_list);
  // Sorting at loading lets the table list its levels in any order, while the reward methods still
  // walk them from the lowest up.
  editor_sort_reward_info();
}

void data_fish_infinite_element::editor_sort_reward_info() {
  // Stable, so that pairs with the same target keep their written order; neither is dropped.
  std::ranges::stable_sort(reward_list, {}, &LvRewardPair::target_level);
}

void read(const engine::Json& json, data_fish_infinite_element::LvRewardPair& pair) {
  entry_reader(json)
      .required("target_level", pair.target_level)
      .optional("reward", pair.reward)
      .optional("reward_currency", pair.reward_currency)
      .finish();
}

}  // namespace reeflark
