/*
 * Collects the cutscene entries from the store and finds one by its full or short name through
 * find_named.
 */
#include "data/data_cutscene.h"

#include "data/loading/entry_store.h"

namespace reeflark {

data_cutscene::data_cutscene(const entry_store& entries) : elements(entries.all<data_cutscene_element>()) {}

const data_cutscene_element* data_cutscene::Get_element(std::string_view name, bool withPrefix) const {
  return find_named(elements, name, withPrefix);
}

}  // namespace reeflark
