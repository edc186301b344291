/*
 * Declares the farm's parts, their types and the farm's base values. A part's type selects the
 * folder of its icon and prefab.
 */
#pragma once

#include <map>

#include "data/data_element.h"

namespace reeflark {

class data_farm {
 public:
  // These names appear in content paths and in the parts' names, so renaming one means renaming
  // the content too.
  enum class Type { main, sub, dock, gold };

  static constexpr double portal_time_base = 1800;
  static constexpr double reward_time_max_base = 1200;
  static constexpr double reward_time_min = 180;
  static constexpr float reward_mult_base = 0.02F;

  explicit data_farm(const entry_store& entries);

  std::vector<const data_farm_element*> elements;
  // Being const, the map has no operator[]; read it with at or find, and give a new type its value
  // here.
  const std::map<Type, float> status{{Type::main, 0.01F}, {Type::sub, 0.01F}, {Type::dock, 0.01F}, {Type::gold, 0.01F}};

  const data_farm_element* Get_element(std::string_view name, bool withPrefix) const;
  // What stands in a slot while no part is placed there.
  static std::string prefab_default(Type type);
};

class data_farm_element : public data_element {
 public:
  static constexpr std::string_view PREFIX = "farm_";

  // Replaced by the type in the name when read_fields runs.
  data_farm::Type type = data_farm::Type::main;

  std::string name_withoutPrefix() const { return name_without(PREFIX); }
  std::string icon() const;
  std::string prefab() const;
  const data_craft_element* craft() const;

  void read_fields(entry_reader& fields) override;
};

}  // namespace reeflark
