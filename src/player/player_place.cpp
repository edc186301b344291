/*
 * Keeps the level, charge timer and saved random number of each place, and runs the legend place
 * that opens while the trace is full. Load builds the dictionary from the design data and gives
 * each place that is not constant a second entry under a "_parallel" key, with its own numbers but
 * the same definition. Upgrades and refunds go through the wallet, and stats are worked out from
 * the capped level. Paying for the legend runs from legend_canUpgrade through a confirmation to
 * pay_for_legend.
 */
#include "player/player_place.h"

#include "core/refresher.h"
#include "core/string_format.h"
#include "data/data_craft.h"
#include "data/data_currency.h"
#include "data/data_place.h"
#include "devtools/godmod.h"
#include "engine/scene/world.h"
#include "gameplay/game.h"
#include "player/buff_text.h"
#include "player/feedback.h"
#include "player/player_farm.h"
#include "player/player_time.h"
#include "player/shortcuts.h"

namespace reeflark {

using engine::Json;

bool player_place_element::charge_isReady() const {
  return place->chargeable_place() && player::ins->time->passed >= time_charge_next;
}

int player_place_element::charge_time_left() const {
  if (charge_isReady()) return 0;
  // Rounded up, so that a remainder of 0.2 reads as 1 and not as 0 while the charge is still to
  // come.
  return engine::ceil_to_int(static_cast<float>(time_charge_next - player::ins->time->passed));
}

void player_place_element::Use_charge(bool ignoreChargeIsReady) {
  if (!ignoreChargeIsReady && !charge_isReady()) return;
  // The wait counts from now and not from the moment the charge became due, so time spent ready is
  // not credited to the next one.
  time_charge_next = engine::to_int(player::ins->time->passed + place->charge_time_now());
}

void player_place_element::Set_Rand_int(int min, int max) { rand = engine::world().random.range(min, max); }

// With a stored level of 12 and a present cap of 10 this gives 10; the stored 12 is kept and
// counts again once the cap rises.
int player_place_element::lv_now() const { return std::min(lv, place->upgrade_manager.lv_max_now()); }

CurNumPair player_place_element::Upgrade_need() const {
  return place->upgrade_manager.upgrade_cost_formular.getUpgradeCost(lv);
}

CurNumPair player_place_element::Refund_need() const {
  return place->upgrade_manager.upgrade_cost_formular.getRefundCost(lv);
}

void player_place_element::Upgrade() {
  if (lv >= place->upgrade_manager.lv_max_now() || !wallet().Can_Use(Upgrade_need())) return;
  // Paid before the level moves, because Upgrade_need prices the step from the stored level; after
  // the increment it would give the price of the following step.
  wallet().Use(Upgrade_need());
  ++lv;
}

void player_place_element::Refund() {
  // The level drops only when the wallet accepts the refund, and nothing is tried at level 0.
  if (lv > 0 && wallet().Try_Refund(Refund_need())) --lv;
}

float player_place_element::Get_Stat_Sum() const {
  return place->upgrade_manager.buff_stat_formular.Calculate(lv_now());
}

std::string player_place_element::Get_Stat_Info() const {
  const float percent = buff_percent(place->upgrade_manager.buff_stat_formular, lv_now());
  const std::string digits = percent < 1000 ? percent_digits(percent) : stringFormat::bigNum_toString(percent);
  return stringFormat::get_language("info_" + place->name, {digits});
}

const data_craft_element* player_place_element::craft() const {
  // A special place names its own craft, the farm uses whatever the player's farm holds at the
  // moment, and other types have none.
  if (const auto* special = place->as<data_place_element_special>()) return special->crafts_for_upgrade;
  return place->type == data_place::Type::farm ? player::ins->farm->craft : nullptr;
}

int player_place_element::craft_lv() const {
  const auto* special = place->as<data_place_element_special>();
  return special ? special->craft_lv() : 0;
}

void player_place_element::Godmod_LvMax() {
  if (godmod::isGodmod()) lv = place->upgrade_manager.lv_max_now();
}

player_place_element* player_place::Get_dic(const data_place_element* place) {
  return place ? Get_dic(place->name) : nullptr;
}

player_place_element& player_place::at(std::string_view name) {
  player_place_element* progress = Get_dic(name);
  if (!progress) throw engine::ContentError(name, "no table holds this entry");
  return *progress;
}

const data_place_element* player_place::place_legend() {
  // Reading has effects: it closes the legend once the trace is no longer full, and otherwise may
  // pick one. The pick then stays the same from call to call until the trace drops.
  if (!wallet().trace().isFull()) return _place_legend = nullptr;
  if (_place_legend) return _place_legend;

  std::vector<const data_place_element*> unlocked;
  for (const data_place_element* place : data::ins->place->list) {
    if (place->type == data_place::Type::legend && place->rank <= base_rank()) unlocked.push_back(place);
  }
  if (unlocked.empty()) return nullptr;

  const auto count = static_cast<int>(unlocked.size());
  // Uses the index drawn last time and draws the next one now, so the saved number already settles
  // the coming legend. An index outside the list falls back to the first entry: with 3 places
  // unlocked, a saved 5 gives entry 0.
  _place_legend = unlocked[place_legend_next >= 0 && place_legend_next < count ? place_legend_next : 0];
  place_legend_next = engine::world().random.range(0, count);
  place_legend_upgrade = false;
  return _place_legend;
}

bool player_place::legend_canUpgrade() {
  // Null while no legend is open, which is why the condition below tests the pointer before it
  // reads the level.
  const player_place_element* legend = Get_dic(place_legend());
  const player_currency_element& essence = wallet().essence();
  return legend && !place_legend_upgrade && legend->lv >= LEGEND_ESSENCE_LV && base_rank() >= essence.element->rank &&
         essence.num >= LEGEND_ESSENCE_NUM;
}

void player_place::Upgrade_Legend() {
  if (!legend_canUpgrade()) return;
  confirm("warning_place_legend", [this] { pay_for_legend(); }, {LEGEND_ESSENCE_NUM, wallet().essence().num});
}

void player_place::pay_for_legend() {
  // Things may have changed by the time the player confirms, so the legend, the earlier payment,
  // the essence and the fight are tested here, before anything is taken.
  if (!place_legend() || place_legend_upgrade) return;
  if (!wallet().essence().Can_Use(LEGEND_ESSENCE_NUM)) return refuse("alert_need_essence");
  if (game::ins->Is_Fighting_Legend()) return refuse("alert_legend_infight");

  wallet().essence().Use(LEGEND_ESSENCE_NUM);
  place_legend_upgrade = true;
  announce("alert_place_legend_upgrade");
  play_sfx("sfx_fx_skill");
  Refresher::UI.raise();
}

void player_place::Godmod_LvAll() {
  for (auto& [key, progress] : dic) progress.Godmod_LvMax();
}

void player_place::Load(const Json& save) {
  const auto load = [&](const std::string& key, const data_place_element* place) {
    const Json& stored = save["place"][key];
    dic.add(key, {place, stored["time_charge_next"].as_int(), stored["rand"].as_int(), stored["lv"].as_int()});
  };

  dic.clear();
  for (const data_place_element* place : data::ins->place->dic) {
    load(place->name, place);
    if (!place->constant) load(place->name + "_parallel", place);
  }
  _place_legend = data::ins->place->dic.find(save["place_legend"].as_string());
  place_legend_next = save["place_legend_next"].as_int();
  place_legend_upgrade = save["place_legend_upgrade"].as_bool();
}

void player_place::Save(Json& save) {
  Json& section = new_section(save, "place");
  for (const auto& [key, progress] : dic) {
    section.edit(key)
        .set("time_charge_next", progress.time_charge_next)
        .set("rand", progress.rand)
        .set("lv", progress.lv);
  }
  if (_place_legend) save.set("place_legend", _place_legend->name);
  save.set("place_legend_next", place_legend_next).set("place_legend_upgrade", place_legend_upgrade);
}

}  // namespace reeflark
