/*
 * Holds the item bag as a list of slots, each with one kind of item and a count of units. Add
 * first fills a slot that has room, then opens a new one, and refuses when the bag is full.
 * Consume takes single units and drops a slot with its last one. The number of slots and the depth
 * of a stack follow mastery levels. Add and Consume ask for no redraw, so their callers raise it,
 * as Godmod_ItemRand does.
 */
#include "player/player_inven.h"

#include <algorithm>

#include "core/refresher.h"
#include "data/data.h"
#include "data/data_item.h"
#include "devtools/godmod.h"
#include "engine/scene/world.h"
#include "player/feedback.h"
#include "player/player.h"
#include "player/player_mastery.h"
#include "ui/ui.h"

namespace reeflark {

using engine::Json;
using engine::saturating_add;

int player_inven_element::Get_num() const { return saturating_add(stack, 1); }

std::vector<CurNumPair> player_inven_element::Get_Reward_sum() const {
  std::vector<CurNumPair> sum = element->reward;
  for (CurNumPair& pair : sum) pair.num *= Get_num();
  return sum;
}

int player_inven::size_max() const { return saturating_add(player::ins->mastery->level("mastery_inven"), SIZE_BASE); }

int player_inven::stack_max() const { return player::ins->mastery->level("mastery_inven_stack"); }

// Load appends without a limit, so the bag may hold more than its size; hence >=.
bool player_inven::isFull() const { return std::ssize(item_list) >= size_max(); }

// An empty bag gives false, since all_of holds for an empty list.
bool player_inven::Can_SellAnyItems() const { return !std::ranges::all_of(item_list, &player_inven_element::locked); }

int player_inven::Get_num(const data_item_element* item) const {
  int units = 0;
  for (const Slot& slot : item_list) {
    if (slot->element == item) units = saturating_add(units, slot->Get_num());
  }
  return units;
}

player_inven::Slot player_inven::Get_Last(const data_item_element* item) const {
  const auto found = std::ranges::find(item_list.rbegin(), item_list.rend(), item, &player_inven_element::element);
  return found == item_list.rend() ? nullptr : *found;
}

player_inven::Slot player_inven::Get_first_Stackable(const data_item_element* item) const {
  if (!item->stackable) return nullptr;
  // The stack count leaves out the first unit, so with a stack_max of 4 a slot takes up to 5
  // units.
  const auto has_room = [&](const Slot& slot) { return slot->element == item && slot->stack < stack_max(); };
  const auto found = std::ranges::find_if(item_list, has_room);
  return found == item_list.end() ? nullptr : *found;
}

std::vector<const data_item_element*> player_inven::item_list_itemOnly() const {
  std::vector<const data_item_element*> items;
  for (const Slot& slot : item_list) items.push_back(slot->element);
  return items;
}

void player_inven::Add(const data_item_element* item_add, EffectPos effect_pos, bool isWorldPos) {
  if (const Slot slot = Get_first_Stackable(item_add)) {
    ++slot->stack;
  } else if (isFull()) {
    return refuse("alert_max_item");
  } else {
    append({item_add, item_add->stackable && autolock});
  }
  if (effect_pos) ui::Effect(item_add, *effect_pos, isWorldPos);
}

// Taken by value, so that the slot outlives its removal below even when the caller passes an entry
// of item_list itself.
void player_inven::Consume(Slot slot) {
  if (!slot) return;
  if (slot->stack > 0) {
    --slot->stack;
  } else {
    std::erase(item_list, slot);
  }
}

void player_inven::Consume(const ItemNumPair& pair) {
  // Checked before the loop, so that nothing is taken when the bag holds too few; locked units
  // count too. To take 3 from two slots of 2 units each, the loop empties the later slot and takes
  // one unit from the earlier.
  if (!Can_Consume(pair)) return;
  for (int i = 0; i < pair.num; ++i) Consume(pair.element);
}

bool player_inven::Can_Consume(const ItemNumPair& pair) const { return Get_num(pair.element) >= pair.num; }

void player_inven::Godmod_ItemRand() {
  if (!godmod::isGodmod()) return;
  const auto& items = data::ins->item->list;
  for (int i = 0; i < size_max(); ++i) {
    Add(items[engine::world().random.range(0, static_cast<int>(items.size()))], kWorldOrigin, true);
  }
  Refresher::UI.raise();
}

void player_inven::Godmod_RemoveAll() {
  if (!godmod::isGodmod()) return;
  item_list.clear();
  Refresher::UI.raise();
}

void player_inven::Load(const Json& save) {
  using Keys = player_inven_element;
  item_list.clear();
  for (const Json& stored : save["inven"]["item"].elements()) {
    const data_item_element* item = data::ins->item->Get_element(stored[Keys::KEY_ELEMENT].as_string(), false);
    // An entry whose item is unknown is skipped, and a negative stack becomes 0, so that a slot
    // stands for at least one unit.
    if (item) append({item, stored[Keys::KEY_LOCKED].as_bool(), std::max(0, stored[Keys::KEY_STACK].as_int())});
  }
  autolock = save["inven"]["autolock"].as_bool(true);
}

void player_inven::Save(Json& save) {
  using Keys = player_inven_element;
  Json slots = Json::array();
  for (const Slot& slot : item_list) {
    slots.append(Json::object())
        .set(Keys::KEY_ELEMENT, slot->element->name_noPrefix())
        .set(Keys::KEY_LOCKED, slot->locked)
        .set(Keys::KEY_STACK, slot->stack);
  }
  new_section(save, "inven").set("item", std::move(slots)).set("autolock", autolock);
}

}  // namespace reeflark
