/*
 * Describes cutscenes as named entries that read no fields of their own; the prefab path follows
 * from the name.
 */
#pragma once

#include "data/data_element.h"

namespace reeflark {

class data_cutscene_element : public data_element {
 public:
  static constexpr std::string_view PREFIX = "cutscene_";

  std::string name_withoutPrefix() const { return name_without(PREFIX); }
  // Keeps the prefix: cutscene_intro gives Prefab/cutscene/cutscene_intro.
  std::string prefab() const { return "Prefab/cutscene/" + name; }
};

class data_cutscene {
 public:
  explicit data_cutscene(const entry_store& entries);

  std::vector<const data_cutscene_element*> elements;

  const data_cutscene_element* Get_element(std::string_view name, bool withPrefix) const;
};

}  // namespace reeflark
