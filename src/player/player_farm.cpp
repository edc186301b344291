/*
 * Computes the farm's bonuses from craft levels, remembers which part is shown in each slot, and
 * runs two timers, one for the portal and one for gold. A part has no level of its own: it takes
 * the level of its recipe in the craft progress. The summed sub bonus lengthens the time for which
 * gold gathers, and the gold bonus raises the rate. Both timers store the moment of last use and
 * compare it with the play clock, so nothing has to tick.
 */
#include "player/player_farm.h"

#include <fmt/core.h>

#include "core/refresher.h"
#include "core/string_format.h"
#include "data/data_craft.h"
#include "data/data_currency.h"
#include "player/feedback.h"
#include "player/player_craft.h"
#include "player/player_fish.h"
#include "player/player_time.h"
#include "player/shortcuts.h"

namespace reeflark {
namespace {

using engine::enum_name;
using engine::Json;

double now() { return player::ins->time->passed; }

// The bonus is linear in levels, so a slot's total can come from the summed level: at 0.05 per
// level, parts at 2 and 3 give 0.05 * 5 = 0.25, passed to the text as 25.
float bonus_at(data_farm::Type slot, int levels) {
  return data::ins->farm->status.at(slot) * static_cast<float>(levels);
}

std::string bonus_text(data_farm::Type slot, float bonus) {
  return stringFormat::get_language(fmt::format("stat_craft_farm_{}", enum_name(slot)), {bonus * 100});
}

}  // namespace

// The part needs a recipe that the craft progress lists, since the result is dereferenced
// directly.
int player_farm::Get_level(Part element) const { return player::ins->craft->Get_element(element->craft())->lv; }

int player_farm::Get_level_sum(data_farm::Type type) const {
  int sum = 0;
  for (const Part part : data::ins->farm->elements) {
    if (part->type == type) sum += Get_level(part);
  }
  return sum;
}

float player_farm::Get_status(Part element) const { return bonus_at(element->type, Get_level(element)); }

float player_farm::Get_status_sum(data_farm::Type type) const { return bonus_at(type, Get_level_sum(type)); }

std::string player_farm::Get_status_text(Part element) const { return bonus_text(element->type, Get_status(element)); }

std::string player_farm::Get_status_sum_text(data_farm::Type type) const {
  return fmt::format("{} : {}", stringFormat::get_language("total"), bonus_text(type, Get_status_sum(type)));
}

void player_farm::Set_selected(Part element) {
  // A part with no level yet cannot be shown, and choosing the present part again causes no sound
  // and no redraw.
  if (Get_level(element) <= 0 || selected[element->type] == element) return;
  selected[element->type] = element;
  play_sfx("sfx_wood_neg");
  Refresher::Skin.raise();
}

std::string player_farm::Get_selected_prefab(data_farm::Type type) const {
  const Part part = selected.value_or(type, nullptr);
  return part ? part->prefab() : data_farm::prefab_default(type);
}

std::string player_farm::Get_selected_name(data_farm::Type type) const {
  const Part part = selected.value_or(type, nullptr);
  return part ? part->name : "";
}

double player_farm::portal_time_cool() const { return data_farm::portal_time_base; }

bool player_farm::portal_isReady() const { return now() >= time_portal + portal_time_cool(); }

// Falls below zero once the wait is over, unlike reward_time_need, which stops at 0.
double player_farm::portal_time_left() const { return time_portal + portal_time_cool() - now(); }

void player_farm::portal_use() {
  if (portal_isReady()) time_portal = now();
}

double player_farm::reward_time_max() const {
  return data_farm::reward_time_max_base * (1 + Get_status_sum(data_farm::Type::sub));
}

bool player_farm::reward_canGet() const { return now() - time_gold > data_farm::reward_time_min; }

bool player_farm::reward_isFull() const { return now() >= time_gold + reward_time_max(); }

double player_farm::reward_time_need() const { return std::max(0.0, time_gold + reward_time_max() - now()); }

void player_farm::Get_reward(EffectPos effect_pos, bool isWorldPos) {
  const double elapsed = now() - time_gold;
  if (elapsed < data_farm::reward_time_min) return;

  const float catches_per_second = data_farm::reward_mult_base * (1 + Get_status_sum(data_farm::Type::gold));
  const double best_catch = player::ins->status.boosted_gold(player::ins->fish->bestRecord());
  // Time beyond the cap earns nothing: with a cap of 100 and 150 elapsed, 100 is paid, and the
  // timer reset below drops the other 50.
  const CurNumPair gold{data::ins->currecny->gold(),
                        std::min(elapsed, reward_time_max()) * catches_per_second * best_catch};
  wallet().Add(gold, effect_pos, isWorldPos);
  announce("alert_currency_get", {gold.toStringFormat(true)});
  time_gold = now();
}

void player_farm::Load(const Json& save) {
  const Json& section = save["farm"];
  time_gold = section["time_gold"].as_double();
  time_portal = section["time_portal"].as_double();
  // Save writes the name without its prefix, so it is put back here. The cast gives null when the
  // entry found is not a craft element.
  craft = dynamic_cast<const data_craft_element*>(find_entry("craft_" + section["craft"].as_string()));
  // Every slot is assigned, so a choice made before the load cannot linger.
  for (const data_farm::Type slot : engine::enum_values<data_farm::Type>()) {
    selected[slot] = data::ins->farm->Get_element(section["selected"][enum_name(slot)].as_string(), false);
  }
}

void player_farm::Save(Json& save) {
  Json& section = new_section(save, "farm").set("time_gold", time_gold).set("time_portal", time_portal);
  if (craft) section.set("craft", craft->name_withoutPrefix());
  for (const auto& [slot, part] : selected) {
    if (part) section.edit("selected").set(enum_name(slot), part->name_withoutPrefix());
  }
}

}  // namespace reeflark
