#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/value_pairs.h"
#include "player/player_model.h"

namespace reeflark {

// One slot of the bag.
struct player_inven_element {
  static constexpr std::string_view KEY_ELEMENT = "e";
  static constexpr std::string_view KEY_LOCKED = "l";
  static constexpr std::string_view KEY_STACK = "s";

  const data_item_element* element = nullptr;
  bool locked = false;
  int stack = 0;  // units beyond the first

  int Get_num() const;
  std::vector<CurNumPair> Get_Reward_sum() const;
  void Set_Locked() { locked = !locked; }
};

// The item bag. What selling does depends on where the ship lies.
class player_inven : public player_model {
 public:
  // Shared, so that a cell or a dialog can hold a slot that leaves the bag under it.
  using Slot = std::shared_ptr<player_inven_element>;

  static constexpr int SIZE_BASE = 6;

  std::vector<Slot> item_list;
  bool autolock = true;

  int size_max() const;
  int stack_max() const;
  bool isFull() const;
  bool Can_SellAnyItems() const;
  int Get_num(const data_item_element* item) const;
  Slot Get_Last(const data_item_element* item) const;
  Slot Get_first_Stackable(const data_item_element* item) const;
  std::vector<const data_item_element*> item_list_itemOnly() const;

  // Asks for no redraw.
  void Add(const data_item_element* item_add, EffectPos effect_pos = {}, bool isWorldPos = false);
  void Consume(Slot slot);
  void Consume(const data_item_element* item) { Consume(Get_Last(item)); }
  void Consume(const ItemNumPair& pair);
  bool Can_Consume(const ItemNumPair& pair) const;

  // One unit.
  void Sell(Slot item, EffectPos effect_pos, bool isWorldPos);
  // Every unlocked slot, at a harbor.
  bool Sell_All(EffectPos effect_pos, bool isWorldPos);
  void Sell_All_Button_Clicked(EffectPos effect_pos, bool isWorldPos);
  void Sell_All_Autosell(EffectPos effect_pos, bool isWorldPos) { Sell_All(effect_pos, isWorldPos); }

  void Godmod_ItemRand();
  void Godmod_RemoveAll();

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;

 private:
  void append(const player_inven_element& slot) { item_list.push_back(std::make_shared<player_inven_element>(slot)); }
  void hand_in(const Slot& slot, const data_craft_element* recipe);
  void sell_for_mastery(const Slot& slot, EffectPos effect_pos, bool isWorldPos);
  void sell_at_harbor(const Slot& slot, EffectPos effect_pos, bool isWorldPos);
};

}  // namespace reeflark
