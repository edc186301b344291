#pragma once

#include <vector>

#include "engine/json/json.h"

namespace reeflark {

// Saves list design entries by their names without the kind's prefix.

template <class T>
engine::Json short_names(const std::vector<const T*>& entries) {
  engine::Json names = engine::Json::array();
  for (const T* entry : entries) names.append(entry->name_withoutPrefix());
  return names;
}

// Names that the table no longer has are dropped.
template <class Table, class T>
std::vector<const T*> entries_named(const engine::Json& names, const Table& table,
                                    const T* (Table::*find)(std::string_view, bool) const) {
  std::vector<const T*> entries;
  for (const engine::Json& name : names.elements()) {
    if (const T* entry = (table.*find)(name.as_string(), false)) entries.push_back(entry);
  }
  return entries;
}

}  // namespace reeflark
