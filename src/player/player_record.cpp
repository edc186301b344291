/*
 * Counts events by code and pays for them in steps. Add_num feeds the quest tasks and the record
 * of that code, and Add_reward takes the need of one step off the count, pays it and moves to the
 * next rank.
 */
#include "player/player_record.h"

#include <algorithm>

#include "core/refresher.h"
#include "data/data_record.h"
#include "player/player_quest.h"
#include "player/shortcuts.h"

namespace reeflark {

bool player_record_element::Can_reward() const {
  const int need = element->reward_need_now(rank);
  // A negative need marks a step that cannot be claimed, while a need of 0 is met by a count of 0.
  return need >= 0 && num >= need;
}

float player_record_element::Get_reward_progress() const {
  const int need = element->reward_need_now(rank);
  return need <= 0 ? 1 : engine::clamp01(static_cast<float>(num) / static_cast<float>(need));
}

void player_record_element::Add_reward(EffectPos effect_pos) {
  if (!Can_reward()) return;

  // Need and reward both depend on the rank, so it rises last. The surplus is kept: a count of 13
  // against a need of 10 leaves 3.
  num -= element->reward_need_now(rank);
  wallet().Add(*element->reward_now(rank), effect_pos, false);
  rank = engine::saturating_add(rank, 1);
  Refresher::UI.raise();
}

void player_record::Add_num(std::string_view code, int num) {
  player_record_element* record = Get_Dic(code);
  if (!record) return;

  player::ins->quest->Add_Task(code, num);
  record->num = std::clamp(engine::saturating_add(record->num, num), 0, record->element->reward_need_max());
}

bool player_record::Has_Can_reward() const {
  return std::ranges::any_of(dic, [](const auto& entry) { return entry.second.Can_reward(); });
}

void player_record::Load(const engine::Json& save) {
  dic.clear();
  for (const data_record_element* element : data::ins->record->dic) {
    const engine::Json& stored = save["record"][element->name];
    dic.add(element->name, {element, stored["num"].as_int(), stored["rank"].as_int()});
  }
}

void player_record::Save(engine::Json& save) {
  engine::Json& section = new_section(save, "record");
  for (const auto& [code, record] : dic) section.edit(code).set("num", record.num).set("rank", record.rank);
}

}  // namespace reeflark
