/*
 * Sells mastery levels one at a time for the mastery currency. The level dictionary is rebuilt by
 * Load from the design data, and Add ignores a name it does not hold.
 */
#include "player/player_mastery.h"

#include "core/refresher.h"
#include "data/data_currency.h"
#include "data/data_mastery.h"
#include "data/value_pairs.h"
#include "player/feedback.h"
#include "player/shortcuts.h"

namespace reeflark {

void player_mastery::Add(const data_mastery_element* element) {
  int* lv = dic.find(element->name);
  if (!lv) return;
  if (*lv >= element->lv_max()) return refuse("alert_mastery_lv");
  // The cap test must come first, because the present level is the index of the price: going from
  // 2 to 3 reads levels[2].
  const double price = element->levels[*lv].price;
  if (!wallet().Try_Use({data::ins->currecny->mastery(), price}, "alert_no_mastery")) return;

  ++*lv;
  play_sfx("sfx_fx_upgrade");
  Refresher::UI.raise();
}

void player_mastery::Load(const engine::Json& save) {
  dic.clear();
  for (const data_mastery_element* element : data::ins->mastery->dic) {
    dic.add(element->name, std::max(0, save["mastery"][element->name].as_int()));
  }
}

void player_mastery::Save(engine::Json& save) {
  engine::Json& section = new_section(save, "mastery");
  for (const auto& [name, lv] : dic) section.set(name, lv);
}

}  // namespace reeflark
