/*
 * Builds the content paths of farm parts from type and name, and links each part to its craft. An
 * entry supplies no fields here; its type is read out of its name.
 */
#include "data/data_farm.h"

#include <fmt/core.h>

#include "data/data.h"
#include "data/data_craft.h"
#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"

namespace reeflark {

data_farm::data_farm(const entry_store& entries) : elements(entries.all<data_farm_element>()) {}

const data_farm_element* data_farm::Get_element(std::string_view name, bool withPrefix) const {
  return find_named(elements, name, withPrefix);
}

std::string data_farm::prefab_default(Type type) {
  // Both placeholders take the type: dock gives Prefab/farm/dock/farm_dock_default.
  return fmt::format("Prefab/farm/{0}/farm_{0}_default", engine::enum_name(type));
}

std::string data_farm_element::icon() const { return fmt::format("Icon/farm/{}/{}", engine::enum_name(type), name); }

std::string data_farm_element::prefab() const {
  return fmt::format("Prefab/farm/{}/{}", engine::enum_name(type), name);
}

// The part's full name is the craft's short name, so farm_dock_a belongs to craft_farm_dock_a.
const data_craft_element* data_farm_element::craft() const { return data::ins->craft->Get_element(name, false); }

void data_farm_element::read_fields(entry_reader& /*fields*/) { type = type_in_name<data_farm::Type>(name, PREFIX); }

}  // namespace reeflark
