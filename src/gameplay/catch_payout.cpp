/*
 * Pays out a finished fight. settle sorts by fish type and result: normal, rare and boss fish
 * share one path for landing and one for losing, while the other types have their own landing and
 * are refused when lost. The landings draw on the same pay helpers, which add to the player's
 * wallet, pet and inventory. Balances, rank and streak live in shared player objects, so a step
 * moved up or down can change what a later one reads.
 */
#include "gameplay/catch_payout.h"

#include <fmt/core.h>

#include "core/addon_setting.h"
#include "cutscene/player_cutscene.h"
#include "data/data_currency.h"
#include "data/data_events.h"
#include "data/data_fish.h"
#include "data/data_quest.h"
#include "engine/base/enum_names.h"
#include "engine/scene/world.h"
#include "gameplay/fishing_rules.h"
#include "gameplay/game.h"
#include "gameplay/game_character.h"
#include "gameplay/game_fish.h"
#include "gameplay/game_fish_tracker.h"
#include "online/addon.h"
#include "online/addon_okavo.h"
#include "online/addon_review.h"
#include "online/addon_www.h"
#include "platform/social/addon_social.h"
#include "player/feedback.h"
#include "player/player_fish.h"
#include "player/player_hidden.h"
#include "player/player_inven.h"
#include "player/player_pet.h"
#include "player/player_place.h"
#include "player/player_quest.h"
#include "player/player_quest_group.h"
#include "player/player_record.h"
#include "player/player_ship.h"
#include "player/shortcuts.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"
#include "world/fish/hooked_fish_point.h"

namespace reeflark {
namespace {

using Kind = data_fish::Type;

// Stands where hidden and common catches use the rampage multiplier.
constexpr float kLegendFactor = 10;
constexpr int kEventQuestRank = 2;
constexpr int kCatchesPerEssence = 3;
constexpr int kCatchesPerEncounter = 20;
constexpr char kFirstCatchAchievement[] = "achievement_first_catch";

// Both ends are included: the random range leaves out its upper end, hence the + 1. draw(1, 2)
// gives 1 or 2.
int draw(int lowest, int highest) { return engine::world().random.range(lowest, highest + 1); }
// one_in(3) draws 0, 1 or 2 and holds for 0, a chance of a third.
bool one_in(int count) { return draw(0, count - 1) == 0; }

void count(std::string_view record) { player::ins->record->Add_num(record, 1); }

// Takes null, so a lookup that found nothing can be passed straight in.
void start_quest(const data_quest_element* quest) {
  if (quest) player::ins->quest->Add_Quest(quest);
}

void start_quest(std::string_view name) { start_quest(data::ins->quest->quest_dic.find(name)); }

// What the tip of a catch by hand promises: the loop goes on to the next cast, unless the ship stands where nothing can
// be fished or a scene reels the line in first.
bool casts_again_by_itself(const data_fish_element& fish) {
  const player_cutscene& scenes = *player::ins->cutscene;
  const bool scene_follows = fish.cutscene && !scenes.has_seen(fish.cutscene);
  return !scene_follows && !scenes.busy() && !game::ins->forceIdle && !player::ins->ship->isUnFishable();
}

void start_event_quest() {
  if (player::ins->character->rank() >= kEventQuestRank) start_quest(addon::ins->www->events_quest());
}

std::string_view tip_for_loss(Kind kind, int lv) {
  // In automatic fishing the tip depends on the perk for this kind of fish. At mastery level 3 a
  // lost normal fish gives the level tip, but a rare one, whose perk is 4, gives the other.
  if (game::ins->auto_()) {
    const auto_perk needed = kind == Kind::nor    ? auto_perk::normal_fish
                             : kind == Kind::rare ? auto_perk::rare_fish
                                                  : auto_perk::boss_fish;
    return has_perk(needed) ? "alert_tip_fish_fail_auto_lv" : "alert_tip_fish_fail_auto_rare";
  }
  if (kind == Kind::boss) return "alert_tip_fish_fail_boss";
  return lv > player::ins->character->lv() ? "alert_tip_fish_fail_lv" : "alert_tip_fish_fail_tap";
}

}  // namespace

// The rod point is read once here, so all rewards of this catch start from the same place.
catch_payout::catch_payout(game_fish& hooked) : hooked_(hooked), rod_point_(hooked_fish_point(&prefab_fish::pos_rod)) {}

void catch_payout::settle(bool success) {
  const Kind kind = hooked_.fish()->type;
  if (kind == Kind::nor || kind == Kind::rare || kind == Kind::boss) return success ? land_common() : lose_common();
  if (!success) return refuse(fmt::format("alert_{}_noauto", engine::enum_name(kind)));

  if (kind == Kind::legend) return land_legend();
  if (kind == Kind::infinite) return land_infinite();
  // Whatever type is left over lands as hidden, so a new type needs its own branch above.
  land_hidden();
}

void catch_payout::land_legend() {
  const game_fish_legend& fight = *game::ins->fish_legend;
  // Spends the whole balance, whatever its size, and this path pays no new trace.
  wallet().trace().Use(wallet().trace().num);
  game::ins->character->Add_rampage();
  pay_experience_and_gold(fight.lv_now, kLegendFactor);

  const std::string amber = data::ins->currecny->amber()->toStringFormat(fight.amber_num, true);
  announce("alert_currency_get", {amber});
  wallet().amber().Add(fight.amber_num, rod_point_, true);
  pay_event_currency();
  start_event_quest();
  count("record_fish_legend_success");

  hooked_.time_legend_bonus = game_fish::TIME_LEGEND_BONUS_MAX;
  ui::ins->popup->Add_legend(fight.amber_num, rod_point_);
  // Comes last, so that the save is asked for after the rewards, quest and record are in.
  if (addon::ins->setting->autosave()) addon::ins->okavo->Cloud_Save_Auto();
}

void catch_payout::land_infinite() {
  const data_fish_element* fish = hooked_.fish();
  const int lv = game::ins->fish_infinite->lv_now;
  game::ins->character->Add_rampage();
  start_event_quest();

  // The best record is read before Add_fish below, so the popup gets the one that stood before
  // this catch.
  ui::ins->popup->Add_infinite(player::ins->fish->get_fish_bestrecord(fish), lv);
  if (const auto* infinite = fish->as<data_fish_infinite_element>()) infinite->check_reward();
  player::ins->fish->Add_fish(fish, lv, false);
}

void catch_payout::land_hidden() {
  player::ins->hidden->Use_element(hooked_.now_hidden());
  // Read before Add_rampage, so this catch is paid by the streak that earlier ones built up.
  const float streak = player::ins->status.rampage_mult_now();
  game::ins->character->Add_rampage();
  pay_experience_and_gold(hooked_.lv(), streak);

  pay_essence();
  // The full multiplier, where a common catch first draws a factor from 0 to 2.
  pay_trace(player::ins->status.trace_mult());
  pay_event_currency();
  start_event_quest();
  count("record_fish_hidden_success");
  pay_item();
  start_quest("quest_sub_farm_000");
}

void catch_payout::land_common() {
  const data_fish_element* fish = hooked_.fish();
  const bool automatic = game::ins->auto_();
  // Goes first because it may raise the rank, and start_event_quest below checks the rank.
  use_up_place();
  if (automatic) {
    show_tip("alert_tip_fish_success_auto", kShortTip);
  } else if (casts_again_by_itself(*fish)) {
    show_tip("alert_tip_fish_success", kLongTip);
  }

  const float streak = player::ins->status.rampage_mult_now();
  // An automatic catch adds to the streak only with the rampage perk, but is paid by the present
  // streak either way.
  if (!automatic || has_perk(auto_perk::rampage)) game::ins->character->Add_rampage();
  pay_experience_and_gold(hooked_.lv(), streak);
  pay_item();
  // The drawn factor is 0, 1 or 2, so on average a catch pays the plain multiplier. A 0 still goes
  // through pay_trace and its quest check.
  pay_trace(player::ins->status.trace_mult() * static_cast<float>(draw(0, 2)));
  if (one_in(kCatchesPerEssence)) pay_essence();
  pay_event_currency();
  start_event_quest();

  player::ins->fish->Add_fish(fish, hooked_.lv(), true);
  start_quest("quest_main_000");
  player::ins->quest_group->tryInitialize();
  if (one_in(kCatchesPerEncounter)) player::ins->quest->Add_Encount_Quest();
  count_common_catch();

  addon::ins->review->Show();
  player::ins->cutscene->Show(fish->cutscene);
}

void catch_payout::lose_common() const {
  // Losses in automatic fishing leave the record alone.
  if (!game::ins->auto_()) count("record_fish_fail");
  show_tip(tip_for_loss(hooked_.fish()->type, hooked_.lv()), kLongTip);
}

void catch_payout::use_up_place() const {
  constexpr int kRolls = 100;
  // A normal fish uses up no charge and never raises the rank.
  if (hooked_.fish()->type == Kind::nor) return;

  if (hooked_.rank_add()) {
    player::ins->character->Add_Rank();
    if (away_from_base()) {
      wallet().dimension().Add(player::ins->dimension->get_dimension_currency_mult(hooked_.lv()), rod_point_, true);
    }
  }
  if (player_place_element* place = player::ins->place->Get_dic(hooked_.now_place())) {
    place->Use_charge(hooked_.rank_add());
    // Gives the place a new number for later: kind_at_charged_field reads the place's rand to
    // choose between boss and rare.
    place->Set_Rand_int(0, kRolls);
  }
}

void catch_payout::count_common_catch() const {
  constexpr double kUnlocked = 100;
  const data_fish_element& fish = *hooked_.fish();
  addon_social& social = *addon::ins->social;

  // Must be asked before the count below: a catch by hand takes record_fish_success off zero, and
  // the tutorial would then never show.
  if (before_first_catch()) {
    ui::ins->popup->Add_tutorial("tutorial_move");
    social.Achievement_progress(kFirstCatchAchievement, "IOS", kUnlocked);
  }
  count(game::ins->auto_() ? "record_fish_success_auto" : "record_fish_success");
  count(fmt::format("record_fish_{}_success", engine::enum_name(fish.type)));
  if (!fish.gpgs_acheivement.empty())
    social.Achievement_progress(fish.gpgs_acheivement, fish.gc_acheivement, kUnlocked);
}

void catch_payout::pay_experience_and_gold(int lv, float factor) const {
  const data_setting& setting = balance();
  const player_status& status = player::ins->status;
  player_character& angler = *player::ins->character;
  player_pet& pet = *player::ins->pet;

  // Angler and pet each earn by their own level, so one fish can be worth different amounts to
  // them. With a factor of 10, a base of 5 and exp_mult 1.2, the gain is 60.
  angler.Add_Exp(factor * setting.Get_exp(lv, angler.lv()) * status.exp_mult());
  pet.Add_Exp(factor * setting.Get_exp(lv, pet.lv()) * status.exp_mult());
  // Gold depends on the level of the fish, not on that of the angler.
  wallet().gold().Add(data_setting::Get_gold(lv) * status.gold_mult() * factor, rod_point_, true);
}

void catch_payout::pay_item() const {
  if (const data_item_element* item = hooked_.fish()->reward_item) player::ins->inven->Add(item, rod_point_, true);
}

void catch_payout::pay_essence() const { wallet().essence().Add(player::ins->status.trace_mult(), rod_point_, true); }

void catch_payout::pay_trace(float amount) const {
  player_currency_element& trace = wallet().trace();
  // Leaving when already full also means that the bell below rings just for the catch that fills
  // the balance.
  if (base_rank() < balance().amber_need_rank || trace.isFull()) return;

  trace.Add(amount, rod_point_, true);
  // Looks at the balance, not at the amount, so a catch that paid 0 can still start the quest if
  // some trace was there.
  if (trace.num > 0) start_quest("quest_sub_legend_000");
  if (trace.isFull()) ring_for_attention();
}

void catch_payout::pay_event_currency() const {
  const data_events_element* event = addon::ins->www->events_skin();
  // Without an event, or with one that has no currency, nothing is paid.
  if (event && event->currency) wallet().get_currency(event->currency).Add(draw(1, 2), rod_point_, true);
}

}  // namespace reeflark
