#pragma once

#include "data/data_dic.h"
#include "data/data_element.h"
#include "data/upgrade_manager.h"
#include "player/dimensional_condition_checker.h"

namespace reeflark {

class data_place {
 public:
  enum class Type { harbor, field, special, monument, legend, farm };

  explicit data_place(const entry_store& entries);

  std::vector<const data_place_element*> list;  // the places with prevent_load too
  data_dic<data_place_element> dic;
};

// A stop on the sea map, named "place_<type>_<short name>".
class data_place_element : public data_element {
 public:
  std::vector<DimensionalConditionChecker> visibility_checker;  // visible while any one holds
  data_place::Type type = data_place::Type::harbor;
  engine::Vec2 position{0};
  int rank = 0;
  bool prevent_load = false;
  std::string icon;
  bool freePortal = false;
  const data_cutscene_element* cutscene = nullptr;
  bool constant = true;  // the same in both dimensions
  int charge_time = 0;   // seconds of play clock
  bool upgradable_place = false;
  UpgradeManager upgrade_manager;

  std::string prefab() const;
  std::string name_noPrefix() const;
  bool chargeable_place() const { return charge_time > 0; }
  virtual double charge_time_now() const { return charge_time; }
  virtual bool isVisible() const;
  bool isInteractable() const;
  bool isCurrentBoss() const;

  void read_fields(entry_reader& fields) override;
};

class data_place_element_field : public data_place_element {
 public:
  struct FishRankPair {
    const data_fish_element* fish = nullptr;
    int rank = 0;
    bool appear_only_same_rank = false;
    const data_quest_element* need_quest = nullptr;
  };

  bool boss_once = false;
  std::vector<FishRankPair> another_fish_list;  // further bosses, by ascending rank

  bool multiple_boss() const { return !another_fish_list.empty(); }
  // The boss, for a field without a rare fish.
  const data_fish_element* fish_rare() const;
  const data_fish_element* fish_boss() const;
  // The highest-ranked further boss that the player may meet now, or none.
  const data_fish_element* another_avaliable_boss() const;

  void read_fields(entry_reader& fields) override;
};

void read(const engine::Json& json, data_place_element_field::FishRankPair& pair);

class data_place_element_harbor : public data_place_element {
 public:
  std::vector<const data_skin_element*> skin;  // sold here

  void read_fields(entry_reader& fields) override;
};

class data_place_element_special : public data_place_element {
 public:
  const data_craft_element_special* crafts_for_upgrade = nullptr;

  double charge_time_now() const override;
  int craft_lv() const;

  void read_fields(entry_reader& fields) override;
};

}  // namespace reeflark
