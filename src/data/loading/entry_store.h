#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "data/data_dic.h"
#include "data/data_element.h"

namespace reeflark {

// Owns every design entry. A table is a folder of content/SO whose documents, in name order, each map entry names to
// their fields; a member "defaults" gives fields to all the entries of its document.
class entry_store {
 public:
  // Entries refer to each other in circles, so all are made before any is read.
  void load();

  const data_element* find(std::string_view name) const { return by_name_.find(name); }

  // In load order.
  template <class T>
  std::vector<const T*> all() const {
    std::vector<const T*> found;
    for (const auto& entry : entries_) {
      if (const T* match = entry->as<T>()) found.push_back(match);
    }
    return found;
  }

  template <class T>
  std::vector<const T*> all_loadable() const {
    std::vector<const T*> found = all<T>();
    std::erase_if(found, [](const T* entry) { return entry->prevent_load; });
    return found;
  }

  template <class T>
  std::vector<const T*> all_by_order() const {
    std::vector<const T*> found = all<T>();
    std::ranges::stable_sort(found, {}, &T::order);
    return found;
  }

 private:
  std::vector<std::unique_ptr<data_element>> entries_;
  data_dic<data_element> by_name_;
};

// The first entry of a list that has that name, given with or without its prefix; none on a miss.
template <class T>
const T* find_named(const std::vector<const T*>& entries, std::string_view name, bool withPrefix) {
  const std::string full_name = std::string(withPrefix ? "" : T::PREFIX).append(name);
  const auto found = std::ranges::find(entries, full_name, &T::name);
  return found == entries.end() ? nullptr : *found;
}

// For the lookups whose miss means broken content.
template <class T>
const T* must_exist(const T* entry, std::string_view name) {
  if (!entry) throw engine::ContentError(name, "no table holds this entry");
  return entry;
}

}  // namespace reeflark
