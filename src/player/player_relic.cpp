/*
 * Levels relics up from pieces and answers what stat each gives at its level. Both ways of gaining
 * pieces, random draws for gems and items handed in, end in Add, which turns pieces into levels.
 * Load must run before lookups find anything, since it builds the list from the game data and
 * fills in the saved numbers.
 */
#include "player/player_relic.h"

#include "core/random_tools.h"
#include "data/data_currency.h"
#include "data/data_relic.h"
#include "player/entry_lists.h"
#include "player/feedback.h"
#include "player/player_inven.h"
#include "player/shortcuts.h"
#include "ui/ui.h"

namespace reeflark {

bool player_relic_element::isLvMax() const { return lv >= element->lv_max; }

float player_relic_element::Get_stat_now() const { return element->stat_mult * static_cast<float>(lv); }

void player_relic_element::Add(int pieces, engine::Vec3 effect_pos, bool isWorldPos) {
  if (isLvMax()) return;

  ui::Effect(element, pieces, effect_pos, isWorldPos);
  num = engine::saturating_add(num, pieces);
  // The need is read again for each level, and subtracted before lv goes up. If two levels need 5
  // and then 8, 14 pieces gain both and leave 1.
  while (!isLvMax() && num >= element->Get_needNum(lv)) {
    num -= element->Get_needNum(lv);
    ++lv;
    play_sfx("sfx_fx_upgrade");
  }
  // Nothing is left to grow into at the top level, so the remainder is dropped.
  if (isLvMax()) num = 0;
}

void player_relic_element::Add_withItem(engine::Vec3 effect_pos, bool isWorldPos) {
  if (!player::ins->inven->Can_Consume(element->needItem)) return refuse("alert_no_currency");
  player::ins->inven->Consume(element->needItem);
  Add(1, effect_pos, isWorldPos);
}

void player_relic_element::godmod_set_max_level() { lv = element->lv_max; }

player_relic_element* player_relic::Get_element(const data_relic_element* element) {
  return progress_of(list, element);
}

player_relic_element& player_relic::Get_element(std::string_view name) { return progress_named(list, name); }

float player_relic::Get_stat_now(const data_relic_element* element) {
  const player_relic_element* relic = Get_element(element);
  return relic ? relic->Get_stat_now() : 0;
}

// The pointers lead into list, so they must not be kept across a Load.
std::vector<player_relic_element*> player_relic::avaliable_relics() {
  std::vector<player_relic_element*> open;
  for (player_relic_element& relic : list) {
    if (!relic.isLvMax() && relic.element->need_rank <= base_rank()) open.push_back(&relic);
  }
  return open;
}

void player_relic::Add_Randoms(engine::Vec3 pos_effect, bool isWorldPos) {
  if (is_all_relic_max()) return refuse("alert_lvMax");
  if (!wallet().Try_Use({data::ins->currecny->gem(), RANDOM_PRICE * RANDOM_NUM})) return;

  // Each draw asks for the open relics afresh, as the one before may have maxed a relic. The
  // loop's test keeps front() off an empty list.
  for (int draw = 0; draw < RANDOM_NUM && !is_all_relic_max(); ++draw) {
    RandomTools::Shuffle(avaliable_relics()).front()->Add(1, pos_effect, isWorldPos);
  }
}

void player_relic::Load(const engine::Json& save) {
  list.clear();
  for (const data_relic_element* element : data::ins->relic->list) {
    const engine::Json& stored = save["relic"][element->name_withoutPrefix()];
    list.push_back({element, stored["lv"].as_int(), stored["num"].as_int()});
  }
}

void player_relic::Save(engine::Json& save) {
  engine::Json& section = new_section(save, "relic");
  for (const player_relic_element& relic : list) {
    section.edit(relic.element->name_withoutPrefix()).set("lv", relic.lv).set("num", relic.num);
  }
}

}  // namespace reeflark
