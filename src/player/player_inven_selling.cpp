/*
 * Turns items into currency or into progress on a recipe. Sell takes one unit and chooses by
 * place: mastery at special_002, the item's reward at a harbor, recipe progress at a place that
 * has a recipe, and a refusal or a hint elsewhere. Sell_All works at a harbor and sells the whole
 * stack of each unlocked slot. A completed trade ends with a request to redraw.
 */
#include <fmt/format.h>

#include "core/addon_setting.h"
#include "core/refresher.h"
#include "data/data_currency.h"
#include "data/data_item.h"
#include "data/data_place.h"
#include "online/addon.h"
#include "platform/ads/addon_admob_interstitial.h"
#include "player/entry_lists.h"
#include "player/feedback.h"
#include "player/player_craft.h"
#include "player/player_inven.h"
#include "player/player_place.h"
#include "player/player_record.h"
#include "player/player_ship.h"
#include "player/shortcuts.h"

namespace reeflark {
namespace {

constexpr int kBonusRolls = 21;

std::string price_text(const std::vector<CurNumPair>& pairs) {
  std::vector<std::string> amounts;
  for (const CurNumPair& pair : pairs) amounts.push_back(pair.toStringFormat(true));
  return fmt::format("{}", fmt::join(amounts, "  "));
}

// Merges amounts for the message: 5 and 3 of one currency and 2 of another become 8 and 2.
std::vector<CurNumPair> totals_by_currency(const std::vector<CurNumPair>& pairs) {
  engine::OrderedMap<const data_currency_element*, double> sums;
  for (const CurNumPair& pair : pairs) sums[pair.currency] += pair.num;
  std::vector<CurNumPair> totals;
  for (const auto& [currency, sum] : sums) totals.push_back({currency, sum});
  return totals;
}

}  // namespace

// Holding the slot by value keeps it alive once Consume drops it from the bag; the helpers take it
// by reference, and hand_in still reads it then.
void player_inven::Sell(Slot item, EffectPos effect_pos, bool isWorldPos) {
  if (!contains(item_list, item)) return;

  const player_place_element* here = player::ins->place->Get_dic(player::ins->ship->place_now());
  // Tested before the harbor, so this trade wins where both would apply.
  if (here == &player::ins->place->special_002()) return sell_for_mastery(item, effect_pos, isWorldPos);
  if (player::ins->ship->isHarbor()) return sell_at_harbor(item, effect_pos, isWorldPos);
  if (here && here->craft()) return hand_in(item, here->craft());
  if (!here || here->place->type != data_place::Type::farm) {
    return refuse("alert_need_harbor_price", {price_text(item->element->reward)});
  }
  if (addon::ins->setting->tip() >= 1) refuse("alert_item_needCraft");
}

void player_inven::sell_for_mastery(const Slot& slot, EffectPos effect_pos, bool isWorldPos) {
  if (!player::ins->place->special_002().charge_isReady()) return refuse("alert_no_charge");

  // Worked out before the dialog, so that the player receives the amount that it showed.
  const double amount = std::nearbyint(slot->element->Get_Reward_NumSum() * balance().place_special_002_rate());
  // Captures copies, since the dialog may call this after the method has returned. The bag and the
  // charge may have changed by then, so both are tested again.
  const auto trade = [=, this] {
    player_place_element& place = player::ins->place->special_002();
    if (!contains(item_list, slot)) return;
    if (!place.charge_isReady()) return refuse("alert_no_charge");

    wallet().mastery().Add(amount, effect_pos, isWorldPos);
    Consume(slot);
    place.Set_Rand_int(0, kBonusRolls);
    place.Use_charge();
    player::ins->record->Add_num("record_place_special_002", 1);
    Refresher::UI.raise();
  };
  confirm("warning_place_special_002", trade, {amount});
}

void player_inven::sell_at_harbor(const Slot& slot, EffectPos effect_pos, bool isWorldPos) {
  if (slot->locked) return refuse("alert_inven_islocked");

  // The reward of the element is the price of one unit, which matches the single unit consumed.
  wallet().Adds(slot->element->reward, effect_pos, isWorldPos);
  Consume(slot);
  player::ins->record->Add_num("record_item_sold", 1);
  Refresher::UI.raise();
}

void player_inven::hand_in(const Slot& slot, const data_craft_element* recipe) {
  player_craft_element& progress = *player::ins->craft->Get_element(recipe);
  // Tested before Consume, so that an item the recipe has no use for stays in the bag.
  if (!progress.Need_item(slot->element)) return refuse("alert_item_notNeed");

  Consume(slot);
  progress.Add_item(slot->element);
  play_sfx("sfx_pop_pos");
  Refresher::UI.raise();
}

bool player_inven::Sell_All(EffectPos effect_pos, bool isWorldPos) {
  if (!Can_SellAnyItems()) {
    refuse("alert_no_item");
    return false;
  }

  // Summed before the harbor test, because the refusal there names the sum.
  std::vector<CurNumPair> proceeds;
  int units = 0;
  for (const Slot& slot : item_list) {
    if (slot->locked) continue;
    std::ranges::copy(slot->Get_Reward_sum(), std::back_inserter(proceeds));
    units = engine::saturating_add(units, slot->Get_num());
  }
  if (!player::ins->ship->isHarbor()) {
    refuse("alert_need_harbor_sum", {price_text(totals_by_currency(proceeds))});
    return false;
  }

  wallet().Adds(proceeds, effect_pos, isWorldPos);
  std::erase_if(item_list, [](const Slot& slot) { return !slot->locked; });
  // Counts units, not slots: slots of 3 units and 1 unit add 4.
  player::ins->record->Add_num("record_item_sold", units);
  Refresher::UI.raise();
  return true;
}

void player_inven::Sell_All_Button_Clicked(EffectPos effect_pos, bool isWorldPos) {
  // The ad follows a completed sale only; Sell_All_Autosell asks for none.
  if (Sell_All(effect_pos, isWorldPos)) addon::ins->admob_interstitial->ShowInterstitial();
}

}  // namespace reeflark
