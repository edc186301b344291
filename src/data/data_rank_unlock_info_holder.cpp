/*
 * Collects what opens at each rank from places, turrets, skills, currencies and hand-placed
 * entries into one map by rank. Waking up only registers the rebuild, which runs when the
 * refresher calls it and needs both the game data and the player's skills to be in place. Within a
 * rank, the entries keep the order in which the sources are visited.
 */
#include "data/data_rank_unlock_info_holder.h"

#include <fmt/core.h>

#include "core/my_debug.h"
#include "core/refresher.h"
#include "core/string_format.h"
#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_place.h"
#include "data/data_setting.h"
#include "data/data_skill.h"
#include "data/loading/entry_reader.h"
#include "player/player.h"
#include "player/player_skill.h"

namespace reeflark {

void data_rank_unlock_info_holder::wake() {
  Refresher::Initiate.add(this, &data_rank_unlock_info_holder::initiate_datas);
}

std::string RankUnlockObject::display_name() const {
  if (obj) return obj->display_name();
  if (type == Type::Turret) return stringFormat::get_language(fmt::format("turret_{}", turret_no));
  // A hand-placed entry shows the icon of what it opens, which is named after it.
  const std::string named = icon.substr(icon.rfind('/') + 1);
  // For "Icon/a/b" the name is "b". Without a slash, npos + 1 wraps around to 0 and the whole icon
  // text is used.
  return stringFormat::has_language(named) ? stringFormat::get_language(named) : "";
}

void data_rank_unlock_info_holder::initiate_datas() {
  using Type = RankUnlockObject::Type;
  MyDebug::Log("RankUnlockInfo Init");
  // The rebuild can run more than once, and without this each run would add the same entries
  // again.
  rank_contents_pair.clear();
  const auto add = [this](int rank, RankUnlockObject unlock) {
    get_or_init_dict_by_rank(rank).push_back(std::move(unlock));
  };

  for (const data_place_element* place : data::ins->place->list) {
    // Fields and legend places are not announced as unlocks.
    if (place->type == data_place::Type::field || place->type == data_place::Type::legend) continue;
    add(place->rank, {.type = Type::Place, .obj = place, .icon = place->icon});
  }
  for (const data_setting_turret& turret : data::ins->setting->turret) {
    add(turret.need_rank, {.type = Type::Turret, .turret_no = turret.no(), .icon = turret.icon});
  }
  // The skills come from the keys of the player's dictionary, not from the static data.
  for (const data_skill_element* skill : player::ins->skill->dic.keys()) {
    add(skill->need_rank, {.type = Type::Skill, .obj = skill, .icon = skill->icon});
  }
  for (const data_currency_element* currency : data::ins->currecny->dic) {
    // Rank 0 marks a currency that no rank opens, and those that need an event are left out too.
    if (currency->event_need || currency->rank == 0) continue;
    add(currency->rank, {.type = Type::Currency, .obj = currency, .icon = currency->icon});
  }
  for (const ManualRankUnlockObject& manual : unlockables_manual) {
    // There is no object to name here, so display_name has to work from the icon.
    add(manual.target_rank, {.type = Type::Manual, .icon = manual.icon});
  }
}

void data_rank_unlock_info_holder::LogRankContentsData() const {
  for (const auto& [rank, unlocks] : rank_contents_pair) {
    MyDebug::Log(fmt::format("Rank Key : {}", rank));
    for (const RankUnlockObject& unlock : unlocks) {
      // Entries without an object log their turret number, which is 0 for manual ones.
      MyDebug::Log(fmt::format("Obj : {} / {}", engine::enum_name(unlock.type),
                               unlock.obj ? unlock.obj->name : std::to_string(unlock.turret_no)));
    }
  }
}

void read(const engine::Json& json, data_rank_unlock_info_holder::ManualRankUnlockObject& unlock) {
  entry_reader(json).required("target_rank", unlock.target_rank).required("icon", unlock.icon).finish();
}

}  // namespace reeflark
