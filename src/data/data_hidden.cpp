/*
 * Loads the hidden spots and their groups, and finds the spots of a group. A spot points to its
 * group and the group keeps no list, so each call filters the global table and needs data::ins to
 * be set.
 */
#include "data/data_hidden.h"

#include "data/data.h"
#include "data/data_fish.h"
#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"

namespace reeflark {

void data_hidden_element::read_fields(entry_reader& fields) {
  fields.required("fish", fish).required("group", group).required("rank", rank).required("position", position);
}

std::vector<const data_hidden_element*> data_hidden_group::elements() const {
  std::vector<const data_hidden_element*> spots = data::ins->hidden->elements;
  // Groups are compared by address, and only the copy is filtered.
  std::erase_if(spots, [this](const data_hidden_element* spot) { return spot->group != this; });
  return spots;
}

std::vector<const data_hidden_element*> data_hidden_group::elements_canUse(int rank) const {
  std::vector<const data_hidden_element*> spots = elements();
  // A spot is usable from its own rank on: at rank 3, spots of rank 3 stay and those of rank 4 go.
  std::erase_if(spots, [rank](const data_hidden_element* spot) { return spot->rank > rank; });
  return spots;
}

void data_hidden_group::read_fields(entry_reader& fields) { fields.required("num_mult_inGroup", num_mult_inGroup); }

data_hidden::data_hidden(const entry_store& entries)
    : elements(entries.all<data_hidden_element>()), groups(entries.all<data_hidden_group>()) {}

const data_hidden_element* data_hidden::Get_element(std::string_view name, bool withPrefix) const {
  return find_named(elements, name, withPrefix);
}

}  // namespace reeflark
