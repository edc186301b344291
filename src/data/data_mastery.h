#pragma once

#include "data/data_dic.h"
#include "data/data_element.h"

namespace reeflark {

class data_mastery_element : public data_element {
 public:
  struct level {
    int price = 0;  // in the mastery currency
    const data_tutorial_element* tutorial = nullptr;
  };

  std::string icon;
  std::vector<level> levels;
  int order = 0;
  int need_rank = 0;
  const data_tutorial_element* tutorial = nullptr;
  bool isSeriesLevel = false;  // each level has a description of its own

  int lv_max() const { return static_cast<int>(levels.size()); }
  // For the level that would be bought next; none at the top.
  const data_tutorial_element* Get_tutorial(int lv_now) const;

  void read_fields(entry_reader& fields) override;
};

// A bare price, or {"price": 5, "tutorial": "..."}.
void read(const engine::Json& json, data_mastery_element::level& level);

class data_mastery {
 public:
  explicit data_mastery(const entry_store& entries);

  data_dic<data_mastery_element> dic;  // by ascending order
};

}  // namespace reeflark
