/*
 * Pairs each enhancement's icon and place in the list with the UpgradeManager read from its entry.
 */
#pragma once

#include "data/data_element.h"
#include "data/upgrade_manager.h"

namespace reeflark {

class data_enhance_element : public data_element {
 public:
  std::string info_editorOnly;
  std::string icon;
  // Sorts the table's list; entries that leave it out count as 0.
  int order = 0;
  UpgradeManager upgrade_manager;

  std::string name_withoutPrefix() const { return name_without("enhance_"); }

  void read_fields(entry_reader& fields) override;
};

class data_enhance {
 public:
  explicit data_enhance(const entry_store& entries);

  std::vector<const data_enhance_element*> list;  // by ascending order
};

}  // namespace reeflark
