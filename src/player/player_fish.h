#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/data_fwd.h"
#include "engine/base/ordered_map.h"
#include "player/player_model.h"

namespace reeflark {

// The fish book: the best level caught of each fish, in each dimension. Fake_Base counts as the parallel one.
class player_fish : public player_model {
 public:
  using Book = engine::OrderedMap<const data_fish_element*, int>;

  static constexpr std::string_view DIMENSION_BASE = "base";
  static constexpr std::string_view DIMENSION_PARALLEL = "parallel";

  Book dic_base;
  Book dic_parallel;
  int bestRecord_base = 0;
  int bestRecord_parallel = 0;

  // A book may lack a fish: read it through get_fish_bestrecord, which gives 0 then.
  const Book& dic() const;
  int bestRecord() const;
  void set_bestRecord(int value);
  int get_fish_bestrecord(const data_fish_element* fish) const { return dic().value_or(fish, 0); }
  int get_fish_bestrecord(std::string_view fish_name) const;

  void Add_fish(const data_fish_element* fish, int lv, bool show_popup);
  bool Auto_Success(const data_fish_element* fish, int lv) const;
  std::vector<std::string> Achievement_Fishes() const;
  static std::vector<std::string> get_achievement_fishes(const Book& dict_to_check);
  void reset_parallel_fish();

  void Godmod_AllFish();

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;

 private:
  Book& book();
};

}  // namespace reeflark
