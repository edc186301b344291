#pragma once

#include <chrono>

#include "data/data_element.h"
#include "data/value_pairs.h"

namespace reeflark {

// A season that comes round every year.
class data_events_element : public data_element {
 public:
  static constexpr std::string_view PREFIX = "events_";

  std::string discription;  // a note for designers
  bool prevent_load = false;
  MonthDatePair date_start;
  MonthDatePair date_end;  // the first day on which it is over
  const data_quest_element* quest = nullptr;
  const data_currency_element* currency = nullptr;
  double skin_price = 2000;
  const data_tutorial_element* tutorial = nullptr;

  std::string name_withoutPrefix() const { return name_without(PREFIX); }
  bool isOn(std::chrono::sys_seconds date) const;
  std::string prefab_button() const { return "Prefab/events/button/" + name; }
  std::string prefab_ui() const { return "Prefab/events/ui/" + name; }
  // In the order of their slots.
  std::vector<const data_skin_element*> skins() const;

  void read_fields(entry_reader& fields) override;
};

class data_events {
 public:
  explicit data_events(const entry_store& entries);

  std::vector<const data_events_element*> list;  // without the events that have prevent_load

  // A miss is a ContentError.
  const data_events_element* Get_element(std::string_view name, bool withPrefix) const;
  std::vector<const data_events_element*> Get_element_byDate(std::chrono::sys_seconds date) const;
};

}  // namespace reeflark
