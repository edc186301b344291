/*
 * Describes items with their icon and the currencies they pay, and the table that finds them. An
 * entry must list its reward, while the icon has a default path.
 */
#pragma once

#include "data/data_element.h"
#include "data/value_pairs.h"

namespace reeflark {

class data_item_element : public data_element {
 public:
  static constexpr std::string_view PREFIX = "item_";

  std::string icon;
  std::vector<CurNumPair> reward;  // what selling one pays
  bool stackable = false;

  std::string name_noPrefix() const { return name_without(PREFIX); }
  double Get_Reward_NumSum() const;

  void read_fields(entry_reader& fields) override;
};

class data_item {
 public:
  explicit data_item(const entry_store& entries);

  std::vector<const data_item_element*> list;

  // Null for an empty name or a miss.
  const data_item_element* Get_element(std::string_view name, bool withPrefix) const;
};

}  // namespace reeflark
