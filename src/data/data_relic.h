#pragma once

#include "data/data_element.h"
#include "data/value_pairs.h"

namespace reeflark {

class data_relic_element : public data_element {
 public:
  std::string info;  // a note for designers
  std::string icon;
  int lv_max = 0;
  int need_rank = 0;
  int need_base = 1;
  float need_mult = 1;
  float stat_mult = 0;   // the effect of one level
  ItemNumPair needItem;  // what one piece consumes

  std::string name_withoutPrefix() const { return name_without("relic_"); }
  // Pieces from this level to the next.
  int Get_needNum(int lv_now) const;

  void read_fields(entry_reader& fields) override;
};

class data_relic {
 public:
  explicit data_relic(const entry_store& entries);

  std::vector<const data_relic_element*> list;
};

}  // namespace reeflark
