#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/data_element.h"
#include "engine/content/content_store.h"

namespace reeflark {

// Lookups in the lists that hold one piece of progress, with an `element`, for each entry of a design table.

template <class Progress>
Progress* progress_of(std::vector<Progress>& list, const decltype(Progress::element) entry) {
  const auto found = std::ranges::find(list, entry, &Progress::element);
  return found == list.end() ? nullptr : &*found;
}

// For names that the content must hold.
template <class Progress>
Progress& progress_named(std::vector<Progress>& list, std::string_view name) {
  const auto found = std::ranges::find_if(list, [&](const Progress& item) { return item.element->name == name; });
  if (found == list.end()) throw engine::ContentError(name, "no table holds this entry");
  return *found;
}

template <class T>
bool contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
  return std::ranges::find(list, item) != list.end();
}

}  // namespace reeflark
