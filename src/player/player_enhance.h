/*
 * Declares one boost's progress and the list that holds it; the list answers lookups by data
 * pointer or by name, and an entry computes its own costs and stat.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/value_pairs.h"
#include "player/player_model.h"

namespace reeflark {

class player_enhance_element {
 public:
  // Must be set before the methods are called, since they read the upgrade manager through it.
  const data_enhance_element* element = nullptr;
  int lv = 0;

  bool isLvMax() const;
  CurNumPair Upgrade_need() const;
  CurNumPair Refund_need() const;
  // Neither asks for a redraw.
  void Upgrade();
  void Refund();
  float Get_stat_now() const;
  std::string Get_Stat_Info() const;
};

// The permanent boosts of the rod, the pet and the turrets.
class player_enhance : public player_model {
 public:
  std::vector<player_enhance_element> list;

  // The pointer is good only until the next Load, which clears the list.
  player_enhance_element* Get_element(const data_enhance_element* element);
  player_enhance_element& Get_element(std::string_view name);
  float Get_stat_now(const data_enhance_element* element);
  float Get_stat_now(std::string_view name) { return Get_element(name).Get_stat_now(); }

  void Godmod_AllMax();

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
