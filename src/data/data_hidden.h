#pragma once

#include "data/data_element.h"

namespace reeflark {

// A fishing spot that only the sonar finds.
class data_hidden_element : public data_element {
 public:
  static constexpr std::string_view PREFIX = "hidden_";

  const data_fish_element* fish = nullptr;
  const data_hidden_group* group = nullptr;
  int rank = 0;
  engine::Vec2 position{0};

  std::string name_withoutPrefix() const { return name_without(PREFIX); }

  void read_fields(entry_reader& fields) override;
};

class data_hidden_group : public data_element {
 public:
  static constexpr std::string_view PREFIX = "hidden_group_";

  float num_mult_inGroup = 0;  // the share of its usable spots that hold a fish at a time

  std::string name_withoutPrefix() const { return name_without(PREFIX); }
  std::vector<const data_hidden_element*> elements() const;
  std::vector<const data_hidden_element*> elements_canUse(int rank) const;

  void read_fields(entry_reader& fields) override;
};

class data_hidden {
 public:
  explicit data_hidden(const entry_store& entries);

  std::vector<const data_hidden_element*> elements;
  std::vector<const data_hidden_group*> groups;

  const data_hidden_element* Get_element(std::string_view name, bool withPrefix) const;
};

}  // namespace reeflark
