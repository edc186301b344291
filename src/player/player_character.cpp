/*
 * Moves the player's rank, level and rod forward and works out the damage that follows from them.
 * Two records are kept, and the plain getters and setters reach one of them through current_info,
 * so the same call changes a different record depending on in_parallel(). Ranking up reaches
 * furthest: it hands out quests, may end a parallel run through player_dimension, and sets the
 * hidden elements again. A rod upgrade is paid from the wallet before the level rises. Load and
 * Save handle both records, wherever the player is.
 */
#include "player/player_character.h"

#include "core/addon_setting.h"
#include "core/my_debug.h"
#include "core/refresher.h"
#include "data/data_currency.h"
#include "data/data_quest.h"
#include "devtools/godmod.h"
#include "engine/animation/particle_system.h"
#include "online/addon.h"
#include "platform/ads/addon_admob_interstitial.h"
#include "platform/social/addon_social.h"
#include "player/experience.h"
#include "player/feedback.h"
#include "player/player_enhance.h"
#include "player/player_hidden.h"
#include "player/player_quest.h"
#include "player/player_skin.h"
#include "presentation/actors/anim_character.h"
#include "presentation/anim.h"
#include "ui/ui.h"
#include "ui/ui_popup.h"
#include "ui/windows/rewards/ui_win_rewards_rank.h"

namespace reeflark {
namespace {

using engine::Json;
using PopupType = addon_setting::PopupType;

// The values fill info by position, so they must stay in the order of its fields. Swapping two of
// the integers would still compile and mix up the progress.
player_character::info load_info(const Json& stored) {
  return {stored["rank"].as_int(), at_least_first_level(stored["lv"].as_int(1)), stored["rod_lv"].as_int(1),
          stored["exp"].as_float()};
}

// These four keys are the ones load_info reads, so a key renamed here has to be renamed there too.
void save_info(Json& stored, const player_character::info& info) {
  stored.set("rank", info.rank).set("lv", info.lv).set("rod_lv", info.rod_lv).set("exp", info.exp);
}

// The tutorial for the rank is requested whatever the popup setting is; the rank popup itself
// appears only under all or half.
void announce_rank(int rank) {
  ui::ins->popup->Add_Rankup_Tutorial(rank);
  const PopupType popups = addon::ins->setting->popup();
  if (popups == PopupType::all || popups == PopupType::half) ui::ins->popup->Add_Rank(rank);
}

}  // namespace

// The record is picked at the time of the call. A reference kept across a change of dimension
// would go on pointing at the old record.
player_character::info& player_character::current_info() { return in_parallel() ? info_parallel : info_base; }

const player_character::info& player_character::current_info() const {
  return in_parallel() ? info_parallel : info_base;
}

float player_character::exp_need() const { return exp_need_at(lv()); }

// The log line does not alter the amount: exp_input reaches gain_exp as it came in.
void player_character::Add_Exp(float exp_input) {
  MyDebug::Log(player::ins->status.exp_overLv_penalty());
  gain_exp(*this, exp_input);
}

// Neither exp nor the level cap is consulted here. The level is raised before the popup is
// requested, so lv() already gives the new one.
void player_character::Add_Lv() {
  set_lv(engine::saturating_add(lv(), 1));
  if (addon::ins->setting->popup() == PopupType::all) {
    ui::ins->popup->Add_lv(lv());
  } else {
    play_sfx("sfx_fx_lvUp");
  }
  addon::ins->social->Leaderboard_score_Lv();
  Refresher::Skin.raise();
}

// Does nothing at MAX_RANK. The rank is raised first because the clear check and the popups below
// read the new value.
void player_character::Add_Rank() {
  if (rank() >= data_setting::MAX_RANK) return;

  set_rank(rank() + 1);
  player::ins->quest->Add_Quest_List(data::ins->quest->Get_Current_Rank_Quest_List());

  player_dimension& dimension = *player::ins->dimension;
  // Going from 39 to 40 reaches CLEAR_RANK and takes this branch, while 38 to 39 is only
  // announced. clear_dimension counts the clear and closes the door but does not move the player
  // back to base.
  if (away_from_base() && parallel_rank() >= player_dimension::CLEAR_RANK) {
    ui::ins->popup->Add_parallel(dimension.current_dimension_difficulty);
    dimension.clear_dimension();
  } else {
    announce_rank(rank());
  }
  player::ins->hidden->Set_elements();
  Refresher::Skin.raise();
  // The reward window and the interstitial go with base ranks only, so a rank gained elsewhere
  // ends here.
  if (away_from_base()) return;
  if (ui_win_rewards_rank::ins) ui_win_rewards_rank::ins->Refresh_Target_UI(rank());
  addon::ins->admob_interstitial->ShowInterstitial();
}

double player_character::dps_character() const {
  return data_setting::Get_dps_base(lv()) * player::ins->status.dps_mult();
}

// Grows in a straight line with the rod level. If rod_dps_mult were 0.1, a rod at level 5 with an
// enhancement of 0.2 would give 0.1 * 5 * 1.2 = 0.6.
float player_character::dps_rod_mult(int rodLv) const {
  return balance().rod_dps_mult * static_cast<float>(rodLv) * (1 + player::ins->enhance->Get_stat_now("enhance_rod"));
}

// The rod's damage is a multiple of the character's, so whatever raises dps_character raises it as
// well. With 100 from the character, a multiplier of 0.6 and a skin factor of 1, the rod adds 60.
double player_character::dps_rod(int rodLv) const {
  return dps_character() * dps_rod_mult(rodLv) * player::ins->skin->factor(data_skin::Type::pet);
}

bool player_character::rod_canUpgrade() const {
  return rod_lv() < level_cap() && wallet().gold().Can_Use(data_setting::rod_gold_need(rod_lv()));
}

// The cap is tested before the payment, so that no gold is taken when the rod cannot rise.
void player_character::rod_Upgrade() {
  if (rod_lv() >= level_cap()) return refuse("alert_lvMax");
  // The price is looked up by the level the rod has now, so it must be paid before rod_lv is
  // raised; afterwards the lookup would give the price of the next step.
  if (!wallet().Try_Use({data::ins->currecny->gold(), data_setting::rod_gold_need(rod_lv())}, "alert_no_gold")) return;

  ++current_info().rod_lv;
  anim::ins->character->particle_lvUp->play();
  play_sfx("sfx_fx_upgrade");
  Refresher::UI.raise();
}

void player_character::Set_Skin_hat() const { MyDebug::Log(player::ins->skin->selected(data_skin::Type::hat)->name); }

void player_character::Set_Skin_rod() const { MyDebug::Log(player::ins->skin->selected(data_skin::Type::rod)->name); }

// Writes the rank directly, without the quests, popups or dimension clear of Add_Rank. The hidden
// elements still have to be set again for the new rank.
void player_character::Godmod_Set_Rank(int rank) {
  if (!godmod::isGodmod()) return;
  set_rank(std::min(rank, data_setting::MAX_RANK));
  player::ins->hidden->Set_elements();
  Refresher::UI.raise();
  Refresher::Skin.raise();
}

void player_character::Godmod_Set_Lv_Max() {
  if (!godmod::isGodmod()) return;
  set_lv(level_cap());
  // Exp gathered towards the old level must not count towards the new one.
  set_exp(0);
  Refresher::Skin.raise();
}

void player_character::Godmod_Rod_Max() {
  if (godmod::isGodmod()) set_rod_lv(level_cap());
}

void player_character::Load(const Json& save) {
  info_base = load_info(save["character"]["base"]);
  info_parallel = load_info(save["character"]["parallel"]);
}

void player_character::Save(Json& save) {
  Json& section = new_section(save, "character");
  save_info(section.edit("base"), info_base);
  save_info(section.edit("parallel"), info_parallel);
}

}  // namespace reeflark
