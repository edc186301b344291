#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/content_store.h"

namespace reeflark {

// Entries by full name, walked in the order added: `for (const T* entry : dic)`. The first of a name wins.
template <class T>
class data_dic {
 public:
  data_dic() = default;
  explicit data_dic(const std::vector<const T*>& entries) {
    for (const T* entry : entries) add(entry);
  }

  void add(const T* entry) {
    if (by_name_.emplace(entry->name, entry).second) values_.push_back(entry);
  }

  // None on a miss.
  const T* find(std::string_view name) const {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : found->second;
  }

  // For names that the content must hold: a miss is a ContentError.
  const T* at(std::string_view name) const {
    const T* entry = find(name);
    if (!entry) throw engine::ContentError(name, "no table holds this entry");
    return entry;
  }

  bool contains(std::string_view name) const { return by_name_.contains(name); }
  const std::vector<const T*>& values() const { return values_; }
  int size() const { return static_cast<int>(values_.size()); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  std::unordered_map<std::string_view, const T*> by_name_;
  std::vector<const T*> values_;
};

}  // namespace reeflark
