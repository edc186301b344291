/*
 * Describes the skills of the content tables and gives access to them as a list, by name, or
 * through shortcuts for three fixed names.
 */
#pragma once

#include "data/data_dic.h"
#include "data/data_element.h"

namespace reeflark {

class data_skill_element : public data_element {
 public:
  std::string icon;
  int need_mana = 0;
  int need_rank = 0;
  int time = 0;  // seconds that one use lasts
  float mult = 1;
  const data_mastery_element* mastery = nullptr;  // each of its levels saves one mana
  float boost_mult_base = 1;
  float boost_mult = 0;

  std::string name_withoutPrefix() const { return name_without("skill_"); }

  void read_fields(entry_reader& fields) override;
};

class data_skill {
 public:
  explicit data_skill(const entry_store& entries);

  // Has to be declared before dic, since members are initialized in this order and dic is built
  // from the list.
  std::vector<const data_skill_element*> list;
  data_dic<data_skill_element> dic;

  const data_skill_element* Get_Dic(std::string_view name) const { return dic.find(name); }

  // Depends on the exact entry name in content; renaming the entry makes the lookup miss.
  const data_skill_element* fish() const { return Get_Dic("skill_fish"); }
  const data_skill_element* speed() const { return Get_Dic("skill_speed"); }
  const data_skill_element* haste() const { return Get_Dic("skill_haste"); }
};

}  // namespace reeflark
