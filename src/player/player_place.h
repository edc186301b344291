#pragma once

#include <string>
#include <string_view>

#include "data/value_pairs.h"
#include "engine/base/ordered_map.h"
#include "player/player_model.h"

namespace reeflark {

// The progress at one place.
class player_place_element {
 public:
  const data_place_element* place = nullptr;
  int time_charge_next = 0;  // on the play clock
  int rand = 0;              // drawn ahead and saved, so that reloading cannot reroll it
  int lv = 0;

  bool charge_isReady() const;
  int charge_time_left() const;
  void Use_charge(bool ignoreChargeIsReady = false);
  // The maximum is excluded.
  void Set_Rand_int(int min, int max);

  // The level that counts: lv may stand above the present cap.
  int lv_now() const;
  CurNumPair Upgrade_need() const;
  CurNumPair Refund_need() const;
  // Silent when it cannot be done, and asks for no redraw.
  void Upgrade();
  void Refund();
  float Get_Stat_Sum() const;
  std::string Get_Stat_Info() const;

  const data_craft_element* craft() const;
  int craft_lv() const;

  void Godmod_LvMax();
};

// The progress at every place of the map, and which legend place is open.
class player_place : public player_model {
 public:
  static constexpr int LEGEND_ESSENCE_NUM = 250;
  static constexpr int LEGEND_ESSENCE_LV = 8;

  engine::OrderedMap<std::string, player_place_element> dic;
  const data_place_element* _place_legend = nullptr;
  int place_legend_next = 0;
  bool place_legend_upgrade = false;

  player_place_element* Get_dic(std::string_view name) { return dic.find(name); }
  player_place_element* Get_dic(const data_place_element* place);
  // For places that the content must hold.
  player_place_element& at(std::string_view name);
  player_place_element& special_002() { return at("place_special_002"); }
  player_place_element& farm() { return at("place_farm_000"); }

  // Open while the trace is full; the first read after it fills picks the place.
  const data_place_element* place_legend();
  bool legend_canUpgrade();
  void Upgrade_Legend();

  void Godmod_LvAll();

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;

 private:
  void pay_for_legend();
};

}  // namespace reeflark
