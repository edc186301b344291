/*
 * Reads, writes and adds up amounts tied to a currency or an item, and reads rank and level rows
 * and yearly dates. The read functions for a single pair go through those for a list and then
 * insist on exactly one member. Set_Json and Get_Json are a separate way for item lists, which
 * skips pairs without an item.
 */
#include "data/value_pairs.h"

#include <algorithm>

#include "data/data.h"
#include "data/data_currency.h"
#include "data/data_item.h"
#include "data/loading/entry_reader.h"

namespace reeflark {
namespace {

// Each pair is built from the entry first and the amount second, so a Pair type has to take them
// in that order.
template <class Pair, class Entry, class Number>
std::vector<Pair> read_amounts(const engine::Json& json) {
  if (!json.is_object()) engine::throw_expected("an object of names and amounts", json);
  std::vector<Pair> pairs;
  for (const auto& [name, amount] : json.members()) {
    pairs.push_back({engine::read_as<const Entry*>(name), engine::read_as<Number>(amount)});
  }
  return pairs;
}

template <class Pair>
Pair only(const std::vector<Pair>& pairs, const engine::Json& json) {
  // An empty object is refused as well as one with two names, so front() has an element to return.
  if (pairs.size() != 1) engine::throw_expected("one name with its amount", json);
  return pairs.front();
}

}  // namespace

std::string CurNumPair::toStringFormat(bool withIcon) const {
  return currency ? currency->toStringFormat(num, withIcon) : std::string();
}

std::string CurNumPair::price_toStringFormat(bool withIcon) const {
  return currency ? currency->price_toStringFormat(num, withIcon) : std::string();
}

// element can be null afterwards, so it has to be tested before use, as Set_Json does.
ItemNumPair::ItemNumPair(std::string_view name, int count)
    : element(data::ins->item->Get_element(name, false)), num(count) {}

void ItemNumPair_List::Set_Json(const engine::Json& json) {
  for (const auto& [name, count] : json.members()) {
    const ItemNumPair pair(name, count.as_int());
    // An unknown name is dropped and the rest still loads. Pairs are appended without clearing the
    // list or merging equal items, unlike in Add.
    if (pair.element) lists.push_back(pair);
  }
}

engine::Json ItemNumPair_List::Get_Json() const {
  engine::Json json = engine::Json::object();
  for (const ItemNumPair& pair : lists) {
    // The key is the name without its prefix.
    if (pair.element) json.set(pair.element->name_noPrefix(), pair.num);
  }
  return json;
}

void ItemNumPair_List::Add(const ItemNumPair& item) {
  const auto listed = std::ranges::find(lists, item.element, &ItemNumPair::element);
  if (listed == lists.end()) return lists.push_back(item);
  // An item already listed has its count raised instead of getting a second pair, and the sum
  // stops at the limit of int instead of overflowing.
  listed->num = engine::saturating_add(listed->num, item.num);
}

int ItemNumPair_List::Get_num(const data_item_element* item) const {
  const auto listed = std::ranges::find(lists, item, &ItemNumPair::element);
  return listed == lists.end() ? 0 : listed->num;
}

// The pair holds no year, so the caller chooses the one in which the date falls.
std::chrono::sys_days MonthDatePair::Get_DateTime(int year) const { return std::chrono::year(year) / month / day; }

void read(const engine::Json& json, std::vector<CurNumPair>& pairs) {
  pairs = read_amounts<CurNumPair, data_currency_element, double>(json);
}

void read(const engine::Json& json, CurNumPair& pair) {
  pair = only(engine::read_as<std::vector<CurNumPair>>(json), json);
}

void read(const engine::Json& json, ItemNumPair_List& pairs) {
  pairs.lists = read_amounts<ItemNumPair, data_item_element, int>(json);
}

void read(const engine::Json& json, ItemNumPair& pair) {
  pair = only(engine::read_as<ItemNumPair_List>(json).lists, json);
}

void read(const engine::Json& json, RankLvPair& pair) {
  if (!json.is_array() || json.size() != 2) engine::throw_expected("[rank, level]", json);
  // The JSON gives the rank first, while the struct declares lv first. Naming the fields keeps
  // them from being swapped: [3, 20] becomes rank 3 and lv 20.
  pair = {.lv = engine::read_as<int>(json[1]), .rank = engine::read_as<int>(json[0])};
}

void read(const engine::Json& json, MonthDatePair& date) {
  entry_reader(json).required("month", date.month).required("day", date.day).finish();
}

}  // namespace reeflark
