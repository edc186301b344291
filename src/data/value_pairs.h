#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_fwd.h"
#include "engine/json/json.h"

namespace reeflark {

// The form of every price and reward.
struct CurNumPair {
  const data_currency_element* currency = nullptr;
  double num = 0;

  std::string toStringFormat(bool withIcon) const;
  // As a price: see data_currency_element::price_toStringFormat.
  std::string price_toStringFormat(bool withIcon) const;
  bool operator==(const CurNumPair&) const = default;
};

struct ItemNumPair {
  ItemNumPair() = default;
  ItemNumPair(const data_item_element* item, int count) : element(item), num(count) {}
  // By the name without "item_"; an unknown name leaves the element empty.
  ItemNumPair(std::string_view name, int count);

  const data_item_element* element = nullptr;
  int num = 0;
};

struct ItemNumPair_List {
  ItemNumPair_List() = default;
  explicit ItemNumPair_List(const engine::Json& json) { Set_Json(json); }

  std::vector<ItemNumPair> lists;

  // The save form, short names to counts. Reading appends, and drops names that are no item.
  void Set_Json(const engine::Json& json);
  engine::Json Get_Json() const;

  void Add(const ItemNumPair& item);
  int Get_num(const data_item_element* item) const;
};

struct ItemNeedOwnPair {
  const data_item_element* item = nullptr;
  int need = 0;
  int own = 0;

  bool operator==(const ItemNeedOwnPair&) const = default;
};

struct SkinNumPair {
  const data_skin_element* element = nullptr;
  double num = 0;
};

// From this rank on, the level cap is at least this level.
struct RankLvPair {
  int lv = 0;
  int rank = 0;
};

struct MonthDatePair {
  int month = 1;
  int day = 1;

  std::chrono::sys_days Get_DateTime(int year) const;
};

// In content, amounts are written {"cur_gem": 5, "cur_gold": 100} and {"item_pearl": 3}; a single pair has one member.
void read(const engine::Json& json, CurNumPair& pair);
void read(const engine::Json& json, std::vector<CurNumPair>& pairs);
void read(const engine::Json& json, ItemNumPair& pair);
void read(const engine::Json& json, ItemNumPair_List& pairs);
// [rank, level]
void read(const engine::Json& json, RankLvPair& pair);
// {"month": 12, "day": 24}
void read(const engine::Json& json, MonthDatePair& date);

}  // namespace reeflark
