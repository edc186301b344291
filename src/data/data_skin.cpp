/*
 * Groups the loadable skins by slot, looks them up by name, and derives a skin's paths, upgrade
 * price and origin text. The slot comes from the skin's name while its fields are read, so the
 * entries must be read before data_skin is constructed. Lookups by slot fall back to a default
 * skin, whereas Get_item() throws on a miss.
 */
#include "data/data_skin.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/string_format.h"
#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_events.h"
#include "data/data_place.h"
#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"

namespace reeflark {
namespace {

// The hat slot gives "skin_hat_".
std::string slot_prefix(data_skin::Type type) { return fmt::format("skin_{}_", engine::enum_name(type)); }

std::string origin_of(const data_skin_element& skin) {
  if (skin.events) return skin.events->display_name();
  if (skin.price.currency == data::ins->currecny->diamond()) {
    return fmt::format("{} {}", skin.price.currency->quad(), stringFormat::get_language("skinfrom_store"));
  }
  const data_place_element* harbor = skin.place();
  return harbor ? fmt::format("{} {}", stringFormat::get_quad("map_harbor"), harbor->display_name()) : "???";
}

}  // namespace

data_skin::data_skin(const entry_store& entries) : list(entries.all_loadable<data_skin_element>()) {
  // A slot enters the map with its first skin, so a slot in the map is never empty. Get_Default()
  // relies on this when it takes the front value.
  for (const data_skin_element* skin : list) dic[skin->type].add(skin);
}

const data_skin_element* data_skin::Get_dic(Type type, std::string_view name, bool withPrefix) const {
  // Fetched before the search so that a slot without skins raises the ContentError of
  // Get_Default(); dic.at() would otherwise throw first.
  const data_skin_element* fallback = Get_Default(type);
  const data_skin_element* skin = dic.at(type).find(withPrefix ? std::string(name) : slot_prefix(type).append(name));
  return skin ? skin : fallback;
}

const data_skin_element* data_skin::Get_Default(Type type) const {
  const auto slot = dic.find(type);
  if (slot == dic.end()) throw engine::ContentError(engine::enum_name(type), "this slot has no skin");
  return slot->second.values().front();
}

const data_skin_element* data_skin::Get_item(std::string_view name) const { return must_exist(find(name), name); }

const data_skin_element* data_skin::find(std::string_view name) const {
  // Searches the filtered list, so a skin with prevent_load counts as a miss here too.
  const auto found = std::ranges::find(list, name, &data_skin_element::name);
  return found == list.end() ? nullptr : *found;
}

std::string data_skin_element::name_withoutPrefix() const { return name_without(slot_prefix(type)); }

std::string data_skin_element::icon() const { return fmt::format("Icon/skin/{}/{}", engine::enum_name(type), name); }

std::string data_skin_element::prefab() const {
  return fmt::format("Prefab/skin/{}/{}", engine::enum_name(type), name);
}

CurNumPair data_skin_element::price_upgrade(int rank_now) const {
  // The factor doubles with each rank, starting at 2: a price of 100 becomes 200 at rank 0, 400 at
  // rank 1 and 800 at rank 2.
  return {price.currency, std::ceil(price.num * engine::power(2, static_cast<float>(rank_now) + 1))};
}

const data_place_element* data_skin_element::place() const {
  for (const data_place_element* candidate : data::ins->place->list) {
    const auto* harbor = candidate->as<data_place_element_harbor>();
    // Places of other kinds fail the cast and are skipped. If several harbors list the skin, the
    // first in the place list is returned.
    if (harbor && std::ranges::count(harbor->skin, this) > 0) return harbor;
  }
  return nullptr;
}

std::string data_skin_element::from() const { return stringFormat::get_language("skinfrom", {origin_of(*this)}); }

void data_skin_element::read_fields(entry_reader& fields) {
  // Relies on the name being set before the fields are read, and throws if no slot name follows
  // the prefix.
  type = type_in_name<data_skin::Type>(name, "skin_");
  fields.optional("rank_min", rank_min)
      .optional("rank_max", rank_max)
      .required("price", price)
      .optional("events", events)
      .optional("prevent_load", prevent_load)
      .optional("prevent_shop", prevent_shop);
}

}  // namespace reeflark
