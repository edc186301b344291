/*
 * Implements the name handling that entries share, and the search for an entry by its full name.
 */
#include "data/data_element.h"

#include "core/string_format.h"
#include "data/data.h"
#include "data/loading/entry_store.h"

namespace reeflark {

std::string data_element::display_name() const { return stringFormat::get_language(name); }

std::string data_element::name_without(std::string_view prefix) const { return remove_all(name, prefix); }

std::string data_element::remove_all(std::string_view text, std::string_view part) {
  std::string rest(text);
  // The search resumes at the cut, not at the start: removing ab from aabb leaves ab.
  for (size_t at = rest.find(part); at != std::string::npos; at = rest.find(part, at)) rest.erase(at, part.size());
  return rest;
}

// Null also while data::ins is unset.
const data_element* find_entry(std::string_view name) { return data::ins ? data::ins->entries().find(name) : nullptr; }

}  // namespace reeflark
