#pragma once

#include "data/data_dic.h"
#include "data/data_element.h"
#include "data/value_pairs.h"
#include "player/dimension_type.h"

namespace reeflark {

class data_fish {
 public:
  enum class Type { nor, rare, boss, legend, hidden, infinite };

  explicit data_fish(const entry_store& entries);

  // Both without the fish that have prevent_load.
  std::vector<const data_fish_element*> list;
  data_dic<data_fish_element> dic;
};

// Named "fish_<type>_<short name>".
class data_fish_element : public data_element {
 public:
  int rank_min = 0;
  data_fish::Type type = data_fish::Type::nor;
  const data_place_element_field* need_place = nullptr;
  bool prevent_load = false;
  Dimension_Type appear_dimension = Dimension_Type::Both;
  bool deceived_by_fake_dimension = false;
  const data_cutscene_element* cutscene = nullptr;
  const data_item_element* reward_item = nullptr;
  float time_mult = 1;
  // Factor of the fish's life. The level curve asks nearly four taps a second of a new angler's first fish; the first
  // rank's fish are authored gentler, so that a newcomer tapping three times a second lands them.
  float life_mult = 1;
  std::string bgm;  // a sound's name; empty for none
  std::string gpgs_acheivement;
  std::string gc_acheivement;

  std::string prefab() const;
  std::string icon() const;
  std::string icon_big() const;
  std::string PREFIX() const;
  std::string name_noPrefix() const { return name_without(PREFIX()); }
  bool resides_in_right_dimension() const;
  // Seconds of the fight.
  float time() const;

  void read_fields(entry_reader& fields) override;
};

class data_fish_infinite_element : public data_fish_element {
 public:
  struct LvRewardPair {
    const data_skin_element* reward = nullptr;
    std::vector<CurNumPair> reward_currency;
    int target_level = 0;
  };

  std::vector<LvRewardPair> reward_list;  // by ascending level

  std::vector<int> reward_level_info() const;
  // Pays for the levels that the catch now ending is the first to reach; call it before the fish book records them.
  void check_reward() const;
  static void player_receive_reward(const LvRewardPair& reward_info);
  void editor_sort_reward_info();

  void read_fields(entry_reader& fields) override;
};

void read(const engine::Json& json, data_fish_infinite_element::LvRewardPair& pair);

}  // namespace reeflark
