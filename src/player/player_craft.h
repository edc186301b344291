#pragma once

#include <string_view>
#include <vector>

#include "data/value_pairs.h"
#include "player/player_model.h"

namespace reeflark {

// The progress on one recipe.
class player_craft_element {
 public:
  const data_craft_element* element = nullptr;
  int lv = 0;              // levels finished, and so the index of the one being collected
  ItemNumPair_List items;  // handed in for that level

  bool isComplete() const { return Get_Needs() == nullptr; }
  // Null once the recipe is complete.
  const ItemNumPair_List* Get_Needs() const;
  // Empty, with a rate of 0, once the recipe is complete.
  std::vector<ItemNeedOwnPair> Get_NeedOwnPairs(float& rate) const;
  bool Need_item(const data_item_element* item) const;
  bool isFull() const;

  void Add_item(const data_item_element* item);
  void Done();

  void Godmod_Full();
};

// The recipes that upgrade special places and build the farm's parts.
class player_craft : public player_model {
 public:
  std::vector<player_craft_element> elements;

  player_craft_element* Get_element(const data_craft_element* element);
  player_craft_element& Get_element(std::string_view name);
  int Get_level_sum(const std::vector<const data_craft_element*>& list) const;

  void Godmod_All();

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
