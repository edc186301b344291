#pragma once

#include <string>
#include <vector>

#include "data/data_skin.h"
#include "engine/base/ordered_map.h"
#include "player/player_model.h"

namespace reeflark {

// The bonus of one slot. It grows with every skin owned there, worn or not.
struct player_skin_stat {
  data_skin::Type type{};
  float mult = 0;
  int rank = 0;
  const data_quest_element* quest = nullptr;

  float multSum() const;
  // Whether the player has reached the feature that the bonus improves. The bonus counts either way.
  bool canUse() const;
  std::string multSum_toString() const;
};

// The skins owned, their ranks, and the one worn in each slot.
class player_skin : public player_model {
 public:
  using Skin = const data_skin_element*;
  using Selection = engine::OrderedMap<data_skin::Type, Skin>;

  engine::OrderedMap<data_skin::Type, std::vector<Skin>> dic;
  engine::OrderedMap<Skin, int> rank;
  Selection _selected;
  // Worn in place of its slot's selection while the preview is open; never saved.
  Skin preview = nullptr;
  // From content/SO/player/skin_stats.json.
  std::vector<player_skin_stat> stats;

  // What is worn, the preview included.
  Selection selected() const;
  Skin selected(data_skin::Type type) const;
  std::vector<Skin> list() const;
  bool owns(Skin skin) const;

  // Every slot has one.
  const player_skin_stat* Get_Stat(data_skin::Type type) const;
  // What the slot's bonus multiplies by.
  float factor(data_skin::Type type) const { return 1 + Get_Stat(type)->multSum(); }
  int Get_Rank(Skin skin) const { return rank.value_or(skin, 0); }
  int Get_RankSum(data_skin::Type type) const;
  std::string stats_toString(Skin skin, int skin_rank) const;
  std::string stats_toString(Skin skin) const { return stats_toString(skin, Get_Rank(skin)); }

  void Set_Skin(Skin element);
  void Buy(Skin element, EffectPos effect_pos, bool isWorldPos, bool isEvents = false);
  void Upgrade(Skin element);
  void Add(Skin element, EffectPos effect_pos = {}, bool isWorldPos = false);
  void Adds(const std::vector<Skin>& skins, EffectPos effect_pos, bool isWorldPos);
  void Craft(Skin element, int skin_rank);

  const std::string& achievement() const { return achievement_; }

  void Godmod_AllSkin();

  void wake() override;
  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;

 private:
  std::string achievement_;  // for the first purchase
};

}  // namespace reeflark
