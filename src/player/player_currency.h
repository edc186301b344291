#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/data_fwd.h"
#include "engine/base/ordered_map.h"
#include "player/player_model.h"

namespace reeflark {

struct CurNumPair;

// One balance. A load or a change of dimension replaces it, so look it up again instead of keeping it.
class player_currency_element {
 public:
  const data_currency_element* element = nullptr;
  double num = 0;
  double num_used = 0;

  // Stops at the maximum. A currency that is still locked takes nothing.
  void Add(double amount, EffectPos effect_pos = {}, bool isWorldPos = false);
  // What does not fit becomes a mail with the overflow text.
  void Add_Mail(double amount, EffectPos effect_pos, bool isWorldPos, const std::string& overflow);
  // Never refuses: ask Can_Use first.
  void Use(double amount);
  bool Can_Use(double amount) const;
  bool Can_Add(double amount) const;
  bool isFull() const;
  bool isLocked() const;
  std::string toStringFormat(bool withIcon) const;
  void Reset();

  void Godmod_GetMax();
  void Godmod_RemoveAll();
};

// The wallet. A currency that is not constant has a second balance for the parallel dimension.
class player_currency : public player_model {
 public:
  engine::OrderedMap<std::string, player_currency_element> dic;

  // The balance in use now. The first needs a currency of the table; the second gives null for any other name.
  player_currency_element& get_currency(std::string_view key);
  player_currency_element* Get_dic(std::string_view name);
  player_currency_element& get_currency(const data_currency_element* currency);

  player_currency_element& gold() { return get_currency("cur_gold"); }
  player_currency_element& gem() { return get_currency("cur_gem"); }
  player_currency_element& diamond() { return get_currency("cur_diamond"); }
  player_currency_element& mana() { return get_currency("cur_mana"); }
  player_currency_element& potion() { return get_currency("cur_potion"); }
  player_currency_element& mastery() { return get_currency("cur_mastery"); }
  player_currency_element& amber() { return get_currency("cur_amber"); }
  player_currency_element& essence() { return get_currency("cur_essence"); }
  player_currency_element& trace() { return get_currency("cur_trace"); }
  player_currency_element& dimension() { return get_currency("cur_dimension"); }
  player_currency_element& autosell() { return get_currency("cur_autosell"); }
  player_currency_element& vip() { return get_currency("cur_vip"); }

  bool Can_Add(const CurNumPair& pair);
  bool Can_Use(const CurNumPair& pair);
  void Add(const CurNumPair& pair, EffectPos effect_pos = {}, bool isWorldPos = false);
  void Add_Mail(const CurNumPair& pair, EffectPos effect_pos, bool isWorldPos, const std::string& overflow);
  void Use(const CurNumPair& pair);
  // Each does it whole, or shows a toast and gives false.
  bool Try_Use(const CurNumPair& price, std::string_view refusal = "alert_no_currency");
  bool Try_Refund(const CurNumPair& refund);

  bool Can_Adds(const std::vector<CurNumPair>& list);
  bool Can_Uses(const std::vector<CurNumPair>& list);
  void Adds(const std::vector<CurNumPair>& list, EffectPos effect_pos = {}, bool isWorldPos = false);
  void Adds_Mail(const std::vector<CurNumPair>& list, EffectPos effect_pos, bool isWorldPos,
                 const std::string& overflow);
  void Uses(const std::vector<CurNumPair>& list);

  // How many potions make up for the mana that is missing.
  double potions_to_cover(double mana_need);
  void reset_parallel_currency();

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;

 private:
  player_currency_element& entry(const std::string& key, const data_currency_element* currency);
};

}  // namespace reeflark
