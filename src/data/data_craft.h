#pragma once

#include "data/data_element.h"
#include "data/value_pairs.h"

namespace reeflark {

class data_craft_element : public data_element {
 public:
  static constexpr std::string_view PREFIX = "craft_";

  std::vector<ItemNumPair_List> needs;  // what finishes each level

  std::string name_withoutPrefix() const { return name_without(PREFIX); }
  virtual std::string icon() const;

  void read_fields(entry_reader& fields) override;

 protected:
  // The farm part that this craft is named after, or none.
  const data_farm_element* farm_element() const;
  std::string farm_icon() const;
};

class data_craft_element_farm : public data_craft_element {
 public:
  using data_craft_element::farm_element;
  std::string icon() const override { return farm_icon(); }
};

// Improves a special place.
class data_craft_element_special : public data_craft_element {
 public:
  float mult = 0;  // the effect of one level

  using data_craft_element::farm_element;
  std::string icon() const override { return farm_icon(); }
  std::string Get_Status_text(int lv) const;

  void read_fields(entry_reader& fields) override;
};

class data_craft {
 public:
  explicit data_craft(const entry_store& entries);

  std::vector<const data_craft_element*> elements;

  // A miss is a ContentError.
  const data_craft_element* Get_element(std::string_view name, bool withPrefix) const;
  // The same, but none on a miss.
  const data_craft_element* find(std::string_view name, bool withPrefix) const;
};

}  // namespace reeflark
