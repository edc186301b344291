/*
 * Tracks how far each recipe has been built, with one player_craft_element for each recipe of the
 * craft table. Items are gathered with Add_item until isFull, and Done then moves on to the next
 * level with an empty collection. A recipe is complete once lv has passed its last entry in needs;
 * Get_Needs is null from then on, so the other methods test isComplete before they use its result.
 */
#include "player/player_craft.h"

#include "data/data.h"
#include "data/data_craft.h"
#include "devtools/godmod.h"
#include "player/entry_lists.h"

namespace reeflark {

// With three entries in needs, levels 0 to 2 each select one and level 3 gives null. std::ssize is
// signed, which keeps the comparison with lv signed as well.
const ItemNumPair_List* player_craft_element::Get_Needs() const {
  return lv < std::ssize(element->needs) ? &element->needs[lv] : nullptr;
}

std::vector<ItemNeedOwnPair> player_craft_element::Get_NeedOwnPairs(float& rate) const {
  rate = 0;
  if (isComplete()) return {};

  std::vector<ItemNeedOwnPair> pairs;
  int owned = 0;
  int needed = 0;
  for (const ItemNumPair& need : Get_Needs()->lists) {
    pairs.push_back({need.element, need.num, items.Get_num(need.element)});
    owned = engine::saturating_add(owned, pairs.back().own);
    needed += need.num;
  }
  // All items are weighed together: 3 of 4 and 1 of 6 make 4 / 10 = 0.4. A level that needs
  // nothing counts as 1, which also avoids a division by zero.
  rate = needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed) : 1;
  return pairs;
}

bool player_craft_element::Need_item(const data_item_element* item) const {
  return !isComplete() && items.Get_num(item) < Get_Needs()->Get_num(item);
}

// A complete recipe counts as full too, so a true result alone does not mean that Done will raise
// the level.
bool player_craft_element::isFull() const {
  const auto met = [this](const ItemNumPair& need) { return items.Get_num(need.element) >= need.num; };
  return isComplete() || std::ranges::all_of(Get_Needs()->lists, met);
}

void player_craft_element::Add_item(const data_item_element* item) {
  if (!isComplete()) items.Add({item, 1});
}

void player_craft_element::Done() {
  if (isComplete() || !isFull()) return;
  ++lv;
  items = {};
}

void player_craft_element::Godmod_Full() {
  if (godmod::isGodmod() && !isComplete()) items = *Get_Needs();
}

player_craft_element* player_craft::Get_element(const data_craft_element* element) {
  return progress_of(elements, element);
}

player_craft_element& player_craft::Get_element(std::string_view name) { return progress_named(elements, name); }

// The loop runs over the progress entries, so a recipe that appears twice in the list is still
// added once.
int player_craft::Get_level_sum(const std::vector<const data_craft_element*>& list) const {
  int sum = 0;
  for (const player_craft_element& progress : elements) {
    if (contains(list, progress.element)) sum += progress.lv;
  }
  return sum;
}

void player_craft::Godmod_All() {
  if (!godmod::isGodmod()) return;
  // Works as a switch: if every recipe is complete they all go back to level 0, otherwise they all
  // become complete.
  const bool start_over = std::ranges::all_of(elements, &player_craft_element::isComplete);
  for (player_craft_element& progress : elements) {
    progress.lv = start_over ? 0 : static_cast<int>(progress.element->needs.size());
  }
}

void player_craft::Load(const engine::Json& save) {
  elements.clear();
  for (const data_craft_element* recipe : data::ins->craft->elements) {
    const engine::Json& stored = save["craft"][recipe->name_withoutPrefix()];
    // The table may have fewer levels than the save: a stored level of 5 with three entries in
    // needs loads as 3, which is complete.
    const int lv = std::clamp(stored["lv"].as_int(), 0, static_cast<int>(recipe->needs.size()));
    elements.push_back({recipe, lv, ItemNumPair_List(stored["items"])});
  }
}

void player_craft::Save(engine::Json& save) {
  engine::Json& section = new_section(save, "craft");
  for (const player_craft_element& progress : elements) {
    section.edit(progress.element->name_withoutPrefix()).set("lv", progress.lv).set("items", progress.items.Get_Json());
  }
}

}  // namespace reeflark
