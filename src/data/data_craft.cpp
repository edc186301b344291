/*
 * Gives craft elements their icons, status text and link to a farm element, and finds them by name
 * in the list taken from the entry store.
 */
#include "data/data_craft.h"

#include "core/string_format.h"
#include "data/data.h"
#include "data/data_farm.h"
#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"

namespace reeflark {

std::string data_craft_element::icon() const { return "Icon/craft/" + name; }

const data_farm_element* data_craft_element::farm_element() const {
  return data::ins->farm->Get_element(name_withoutPrefix(), true);
}

std::string data_craft_element::farm_icon() const {
  const data_farm_element* part = farm_element();
  // Without a farm element the craft icon stands in. The qualified call picks this class's icon
  // even for a subclass that has its own.
  return part ? part->icon() : data_craft_element::icon();
}

void data_craft_element::read_fields(entry_reader& fields) { fields.required("needs", needs); }

std::string data_craft_element_special::Get_Status_text(int lv) const {
  // The bonus grows linearly and is shown as a percentage: a mult of 0.05 at level 3 gives 15.
  return stringFormat::get_language("stat_" + name, {mult * static_cast<float>(lv) * 100});
}

void data_craft_element_special::read_fields(entry_reader& fields) {
  // The base reads needs, which a special element requires as well.
  data_craft_element::read_fields(fields);
  fields.required("mult", mult);
}

data_craft::data_craft(const entry_store& entries) : elements(entries.all<data_craft_element>()) {}

const data_craft_element* data_craft::Get_element(std::string_view name, bool withPrefix) const {
  // find returns its result as it is, while this one passes it through must_exist with the name
  // that was asked for.
  return must_exist(find(name, withPrefix), name);
}

const data_craft_element* data_craft::find(std::string_view name, bool withPrefix) const {
  return find_named(elements, name, withPrefix);
}

}  // namespace reeflark
