#pragma once

#include <map>

#include "data/data_dic.h"
#include "data/data_element.h"
#include "data/value_pairs.h"

namespace reeflark {

class data_skin {
 public:
  enum class Type { rod, hat, hair, body, ship, inven, skill, pet, turret_00, turret_01, turret_02, turret_03 };

  explicit data_skin(const entry_store& entries);

  // Both without the skins that have prevent_load. Every slot has at least one.
  std::vector<const data_skin_element*> list;
  std::map<Type, data_dic<data_skin_element>> dic;

  // The slot's default skin on a miss.
  const data_skin_element* Get_dic(Type type, std::string_view name, bool withPrefix) const;
  const data_skin_element* Get_Default(Type type) const;
  // By full name; a miss is a ContentError.
  const data_skin_element* Get_item(std::string_view name) const;
  // The same, but none on a miss.
  const data_skin_element* find(std::string_view name) const;
};

// Named "skin_<slot>_<short name>".
class data_skin_element : public data_element {
 public:
  data_skin::Type type = data_skin::Type::rod;
  int rank_min = 0;
  int rank_max = 2;
  CurNumPair price;
  const data_events_element* events = nullptr;
  bool prevent_load = false;
  bool prevent_shop = false;

  std::string name_withoutPrefix() const;
  std::string icon() const;
  std::string prefab() const;
  std::string material() const { return prefab(); }
  std::string material_sub() const { return prefab() + "_sub"; }
  CurNumPair price_upgrade(int rank_now) const;
  // The harbor that sells it, or none.
  const data_place_element* place() const;
  // Where it comes from, as the player reads it.
  std::string from() const;

  void read_fields(entry_reader& fields) override;
};

}  // namespace reeflark
