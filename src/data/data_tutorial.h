#pragma once

#include "data/data_dic.h"
#include "data/data_element.h"
#include "player/dimension_type.h"

namespace reeflark {

class data_tutorial_element : public data_element {
 public:
  int need_rank = 0;  // base rank from which the menu lists it
  bool activate_on_rank_reached = false;
  int popup_rank = 0;
  Dimension_Type target_popup_dimension = Dimension_Type::Base;
  int order = 0;
  int group = 0;
  std::string icon = "info";  // in the guide's list
  const data_events_element* need_event = nullptr;

  std::string prefab() const { return "Prefab/tutorial/" + name; }
  bool popup_in_right_dimension() const;
  bool menu_visible() const;

  void read_fields(entry_reader& fields) override;
};

class data_tutorial {
 public:
  explicit data_tutorial(const entry_store& entries);

  data_dic<data_tutorial_element> dic;  // by ascending order

  // The tutorial's template, not its entry; empty on a miss.
  std::string Get_Dic(std::string_view name) const;
  std::vector<const data_tutorial_element*> Get_Reached_Rank_Tutorial(int rank_reached) const;
};

}  // namespace reeflark
