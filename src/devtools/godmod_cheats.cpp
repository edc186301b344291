/*
 * Carries out the developer's cheats on the player's state, the ads and the overlay. A cheat wraps
 * its change in a lambda for cheat(), which drops it outside god mode and otherwise runs it, marks
 * the save and raises the UI refresh. The two resets at the end do not pass through cheat().
 * Cheats that both fill and empty look at the current state first to choose a direction.
 */
#include <algorithm>

#include "core/refresher.h"
#include "data/data.h"
#include "data/data_events.h"
#include "data/data_mastery.h"
#include "devtools/godmod.h"
#include "engine/scene/node.h"
#include "engine/store/preferences.h"
#include "gameplay/game.h"
#include "online/addon.h"
#include "online/addon_www.h"
#include "platform/ads/addon_admob.h"
#include "platform/ads/addon_admob_interstitial.h"
#include "platform/ads/addon_ads.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_craft.h"
#include "player/player_currency.h"
#include "player/player_enhance.h"
#include "player/player_fish.h"
#include "player/player_inven.h"
#include "player/player_mastery.h"
#include "player/player_pet.h"
#include "player/player_place.h"
#include "player/player_quest.h"
#include "player/player_relic.h"
#include "player/player_setting.h"
#include "player/player_ship.h"
#include "player/player_skin.h"
#include "player/player_turret.h"
#include "ui/ui.h"
#include "ui/ui_warning.h"

namespace reeflark {
namespace {

// The mark comes last, so that its toast is the one that stays up.
void cheat(const std::function<void()>& change) {
  if (!godmod::isGodmod()) return;
  // Runs before cheat() returns, so the lambdas can capture this and plain pointers.
  change();
  player::ins->setting->Set_Godmod();
  // Raised last, so that listeners see both the change and the mark.
  Refresher::UI.raise();
}

// Does not call cheat() itself: its callers run it inside theirs, so the mark and the refresh come
// once for the whole set.
void max_out_base_levels() {
  player::ins->character->Godmod_Set_Lv_Max();
  player::ins->character->Godmod_Rod_Max();
  for (player_turret* turret : player::ins->turret) turret->Godmod_LvMax();
  player::ins->pet->Godmod_Lv_Max();
  player::ins->place->Godmod_LvAll();
}

}  // namespace

void godmod::Set_Rank(int rank) {
  cheat([rank] { player::ins->character->Godmod_Set_Rank(rank); });
}

void godmod::Set_BaseLvMax() { cheat(max_out_base_levels); }

void godmod::Set_AllLvMax() {
  cheat([] {
    max_out_base_levels();
    player::ins->enhance->Godmod_AllMax();
  });
}

void godmod::Add_Currency(const data_currency_element* currency) {
  cheat([currency] {
    // Must be a reference, or the change would go to a copy of the balance.
    player_currency_element& balance = player::ins->currency->get_currency(currency);
    // A full balance is spent whole; any other is filled. From 30 of 100, the first use gives 100
    // and the second 0.
    balance.isFull() ? balance.Use(balance.num) : balance.Godmod_GetMax();
  });
}

void godmod::Add_Currency_Event() {
  // With no event there is no currency to give, and the save is not marked. Otherwise
  // Add_Currency() does the god mode check.
  if (const data_events_element* event = addon::ins->www->events_skin()) Add_Currency(event->currency);
}

void godmod::Add_ItemRand() {
  cheat([] { player::ins->inven->Godmod_ItemRand(); });
}

void godmod::Remove_ItemAll() {
  cheat([] { player::ins->inven->Godmod_RemoveAll(); });
}

void godmod::Set_AllFish() {
  cheat([] { player::ins->fish->Godmod_AllFish(); });
}

void godmod::Set_AllSkin() {
  cheat([] { player::ins->skin->Godmod_AllSkin(); });
}

void godmod::Set_AllCraft() {
  cheat([] { player::ins->craft->Godmod_All(); });
}

void godmod::Craft_Full() {
  cheat([] {
    // Goes from the ship's place to the craft of that place. Either lookup may give null; then
    // nothing is filled, but cheat() still marks the save.
    const player_place_element* place = player::ins->place->Get_dic(player::ins->ship->place_now());
    player_craft_element* craft = place ? player::ins->craft->Get_element(place->craft()) : nullptr;
    if (craft) craft->Godmod_Full();
  });
}

void godmod::Fish_OnePunch() {
  // Uses the life that is left as the size of the attack, so it fits whatever is being fought.
  cheat([] { game::ins->Fight_Attack(game::ins->life_left(), true); });
}

void godmod::Quest_Dond(const data_quest_element* quest) {
  cheat([quest] { player::ins->quest->Godmod_TaskDone(quest); });
}

void godmod::Quest_All() {
  cheat([] { player::ins->quest->Godmod_QuestAll(); });
}

bool godmod::is_mastery_max() {
  for (const data_mastery_element* mastery : data::ins->mastery->dic) {
    // The level must equal the maximum exactly, and one mismatch settles the answer.
    if (player::ins->mastery->level(mastery->name) != mastery->lv_max()) return false;
  }
  return true;
}

void godmod::Mastery_Max() {
  cheat([] {
    // Decided once, before any level changes. Asked inside the loop with everything at the
    // maximum, it would send the first mastery to 0, then find the set no longer full and leave
    // the rest as they were.
    const bool empty_them = is_mastery_max();
    for (const data_mastery_element* mastery : data::ins->mastery->dic) {
      player::ins->mastery->dic[mastery->name] = empty_them ? 0 : mastery->lv_max();
    }
  });
}

// An empty list counts as maxed; Relic_Max() then has nothing to loop over.
bool godmod::is_relic_max() { return std::ranges::all_of(player::ins->relic->list, &player_relic_element::isLvMax); }

void godmod::Relic_Max() {
  cheat([] {
    // Read before the loop for the same reason as in Mastery_Max().
    const bool empty_them = is_relic_max();
    for (player_relic_element& relic : player::ins->relic->list) {
      empty_them ? relic.godmod_reset_level() : relic.godmod_set_max_level();
    }
  });
}

void godmod::Admob_off() {
  cheat([] { player::ins->setting->Set_RemoveAD(); });
}

void godmod::Admon_on() {
  cheat([] { addon::ins->admob->Show(); });
}

void godmod::Show_Ads() {
  cheat([] { addon::ins->ads->Debug_Show(); });
}

void godmod::Show_Admob_Interstitial() {
  cheat([] { addon::ins->admob_interstitial->Debug_Force_Interstitial(); });
}

void godmod::Block_Video_Ads_Clicked() {
  cheat([this] { block_video_ads = !block_video_ads; });
}

void godmod::Hide_AddonUI() {
  cheat([this] {
    // The handle is tested first, because it points to no node until something sets it.
    if (ui_addon) ui_addon->set_active(!ui_addon->active_self());
  });
}

void godmod::Reset_Data() {
  // The reset sits in the callback given to the warning, so this call by itself only asks.
  ui::ins->warning->Add("Reset?", "agree", "cancel", [] { player::ins->Reset(); });
}

void godmod::reset_player_pref() {
  // Asks nothing, unlike Reset_Data(): the preferences go at once, and flush() follows so that the
  // removal is written out too.
  engine::preferences().remove_all();
  engine::preferences().flush();
}

}  // namespace reeflark
