/*
 * Loads the items, sums what an item pays and finds items by full or short name.
 */
#include "data/data_item.h"

#include <algorithm>

#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"

namespace reeflark {

double data_item_element::Get_Reward_NumSum() const {
  double sum = 0;
  // Adds the numbers across currencies: 5 of one and 3 of another give 8, and an empty reward
  // gives 0.
  for (const CurNumPair& pair : reward) sum += pair.num;
  return sum;
}

void data_item_element::read_fields(entry_reader& fields) {
  icon = "Icon/item/" + name;
  fields.optional("icon", icon).required("reward", reward).optional("stackable", stackable);
}

data_item::data_item(const entry_store& entries) : list(entries.all<data_item_element>()) {}

const data_item_element* data_item::Get_element(std::string_view name, bool withPrefix) const {
  // An empty name stands for no item, whatever the table holds.
  if (name.empty()) return nullptr;
  const auto found = std::ranges::find_if(
      list, [&](const data_item_element* item) { return (withPrefix ? item->name : item->name_noPrefix()) == name; });
  // The first match in table order wins.
  return found == list.end() ? nullptr : *found;
}

}  // namespace reeflark
