/*
 * Tracks the level of each permanent boost, trades currency for levels and turns a level into a
 * stat value. Load builds one entry per element of the data list, and the other calls work on
 * those entries. Costs, limits and stat values come from the element's upgrade manager, so an
 * entry stores just a pointer and a level.
 */
#include "player/player_enhance.h"

#include "core/string_format.h"
#include "data/data_enhance.h"
#include "devtools/godmod.h"
#include "player/buff_text.h"
#include "player/entry_lists.h"
#include "player/feedback.h"
#include "player/shortcuts.h"

namespace reeflark {

// Uses >= because Load takes the stored level as it is, which may lie above the present maximum.
bool player_enhance_element::isLvMax() const { return lv >= element->upgrade_manager.lv_max_now(); }

CurNumPair player_enhance_element::Upgrade_need() const {
  return element->upgrade_manager.upgrade_cost_formular.getUpgradeCost(lv);
}

CurNumPair player_enhance_element::Refund_need() const {
  return element->upgrade_manager.upgrade_cost_formular.getRefundCost(lv);
}

void player_enhance_element::Upgrade() {
  // The maximum is tested first, so the wallet is not charged for a level that cannot be gained.
  // The price is read at the old level: going from 3 to 4 costs getUpgradeCost(3).
  if (isLvMax() || !wallet().Try_Use(Upgrade_need())) return;
  play_sfx("sfx_fx_upgrade");
  ++lv;
}

void player_enhance_element::Refund() {
  if (lv > 0 && wallet().Try_Refund(Refund_need())) --lv;
}

float player_enhance_element::Get_stat_now() const { return element->upgrade_manager.buff_stat_formular.Calculate(lv); }

std::string player_enhance_element::Get_Stat_Info() const {
  const float percent = buff_percent(element->upgrade_manager.buff_stat_formular, lv);
  return stringFormat::get_language("info_" + element->name, {percent_digits(percent)});
}

player_enhance_element* player_enhance::Get_element(const data_enhance_element* element) {
  return progress_of(list, element);
}

player_enhance_element& player_enhance::Get_element(std::string_view name) { return progress_named(list, name); }

float player_enhance::Get_stat_now(const data_enhance_element* element) {
  const player_enhance_element* stat = Get_element(element);
  return stat ? stat->Get_stat_now() : 0;
}

void player_enhance::Godmod_AllMax() {
  if (!godmod::isGodmod()) return;
  for (player_enhance_element& stat : list) stat.lv = stat.element->upgrade_manager.lv_max_now();
}

void player_enhance::Load(const engine::Json& save) {
  list.clear();
  // Walks the data and not the save, so an element that the save does not mention still gets an
  // entry.
  for (const data_enhance_element* element : data::ins->enhance->list) {
    list.push_back({element, save["enhance"][element->name_withoutPrefix()]["lv"].as_int()});
  }
}

void player_enhance::Save(engine::Json& save) {
  engine::Json& section = new_section(save, "enhance");
  for (const player_enhance_element& stat : list) section.edit(stat.element->name_withoutPrefix()).set("lv", stat.lv);
}

}  // namespace reeflark
