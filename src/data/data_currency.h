/*
 * Describes a currency's limits, display format and unlock conditions, and gives access to the
 * currencies by name. Each entry formats its own amounts and answers for its own unlocking, while
 * the table only looks entries up. Entries are handed out as const pointers and hold no balance of
 * the player's.
 */
#pragma once

#include "data/data_dic.h"
#include "data/data_element.h"

namespace reeflark {

class data_currency_element : public data_element {
 public:
  enum class Format { none, bigInt, time };

  bool constant = true;  // the same in both dimensions
  double min = 0;
  // An entry must give this one. The others may be left out and keep their defaults here, except
  // icon, whose default is built from the name.
  double max = 0;
  double init = 0;
  std::string icon;
  int rank = 0;
  const data_quest_element* quest_need = nullptr;
  const data_events_element* event_need = nullptr;
  bool ignoreUnlockConditionOnAdd = false;
  // Selects the formatter for both amounts and prices; none gives a plain whole number.
  Format format = Format::none;

  std::string name_withoutPrefix() const { return name_without("cur_"); }
  // Its inline sprite tag.
  std::string quad() const;
  std::string toStringFormat(double num, bool withIcon, bool withColor = false) const;
  // Rounded up where the amount's form cuts, so that it never looks affordable when it is not.
  std::string price_toStringFormat(double num, bool withIcon) const;

  bool check_quest_condition() const;
  bool check_rank_condition() const;
  // Covers quest and rank only; event_need is not consulted. The rank is not looked at when the
  // quest condition fails.
  bool check_currency_unlocked() const { return check_quest_condition() && check_rank_condition(); }

  void read_fields(entry_reader& fields) override;
};

class data_currency {
 public:
  explicit data_currency(const entry_store& entries);

  data_dic<data_currency_element> dic;

  // Null for an unknown name, whereas the getters below throw a ContentError when the content
  // lacks their entry. Use this one for names that may be absent.
  const data_currency_element* Get_Dic(std::string_view name) const { return dic.find(name); }

  const data_currency_element* gold() const { return dic.at("cur_gold"); }
  const data_currency_element* gem() const { return dic.at("cur_gem"); }
  const data_currency_element* diamond() const { return dic.at("cur_diamond"); }
  const data_currency_element* mana() const { return dic.at("cur_mana"); }
  const data_currency_element* potion() const { return dic.at("cur_potion"); }
  const data_currency_element* mastery() const { return dic.at("cur_mastery"); }
  const data_currency_element* amber() const { return dic.at("cur_amber"); }
  const data_currency_element* essence() const { return dic.at("cur_essence"); }
  const data_currency_element* trace() const { return dic.at("cur_trace"); }
  const data_currency_element* dimension() const { return dic.at("cur_dimension"); }
  const data_currency_element* buff() const { return dic.at("cur_buff"); }
  const data_currency_element* autosell() const { return dic.at("cur_autosell"); }
  const data_currency_element* vip() const { return dic.at("cur_vip"); }
};

}  // namespace reeflark
