#pragma once

#include <string_view>
#include <vector>

#include "data/data_fwd.h"
#include "player/player_model.h"

namespace reeflark {

class player_relic_element {
 public:
  const data_relic_element* element = nullptr;
  int lv = 0;
  int num = 0;  // pieces toward the next level

  bool isLvMax() const;
  float Get_stat_now() const;
  // Neither asks for a redraw.
  void Add(int pieces, engine::Vec3 effect_pos, bool isWorldPos);
  void Add_withItem(engine::Vec3 effect_pos, bool isWorldPos);

  void godmod_set_max_level();
  void godmod_reset_level() { lv = 0; }
};

// Relics grow from pieces, drawn at random for gems or handed in as items.
class player_relic : public player_model {
 public:
  static constexpr int RANDOM_NUM = 10;    // pieces in one purchase
  static constexpr int RANDOM_PRICE = 30;  // gems for each

  std::vector<player_relic_element> list;

  player_relic_element* Get_element(const data_relic_element* element);
  player_relic_element& Get_element(std::string_view name);
  float Get_stat_now(const data_relic_element* element);
  float Get_stat_now(std::string_view name) { return Get_element(name).Get_stat_now(); }
  std::vector<player_relic_element*> avaliable_relics();
  bool is_all_relic_max() { return avaliable_relics().empty(); }

  void Add_Randoms(engine::Vec3 pos_effect, bool isWorldPos);

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
