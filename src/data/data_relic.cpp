/*
 * Reads the relics and computes how many items a relic needs at a given level.
 */
#include "data/data_relic.h"

#include <cmath>

#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"

namespace reeflark {

int data_relic_element::Get_needNum(int lv_now) const {
  // Grows geometrically and rounds up: base 10 and mult 1.5 need 10 at level 0, 15 at level 1 and
  // 23 (from 22.5) at level 2.
  return engine::ceil_to_int(std::pow(static_cast<double>(need_mult), lv_now) * need_base);
}

void data_relic_element::read_fields(entry_reader& fields) {
  icon = "Icon/relic/" + name;
  fields.optional("info", info)
      .optional("icon", icon)
      .required("lv_max", lv_max)
      .optional("need_rank", need_rank)
      .required("need_base", need_base)
      .required("need_mult", need_mult)
      .required("stat_mult", stat_mult)
      .required("needItem", needItem);
}

data_relic::data_relic(const entry_store& entries) : list(entries.all<data_relic_element>()) {}

}  // namespace reeflark
