/*
 * Set_Fish clears the line and hooks a new fish, trying hidden spots before the ship's current
 * place. Finish_Fish settles the catch while the fish's data is still there, then clears it. An
 * empty line is a valid state, shown by a null fish_, and finishing it does nothing.
 */
#include "gameplay/game_fish.h"

#include "core/refresher.h"
#include "data/data_fish.h"
#include "data/data_hidden.h"
#include "data/data_setting.h"
#include "engine/scene/world.h"
#include "gameplay/catch_payout.h"
#include "gameplay/fish_choice.h"
#include "gameplay/game.h"
#include "gameplay/game_helper.h"
#include "gameplay/game_sonar.h"
#include "online/addon.h"
#include "online/addon_gc.h"
#include "player/player.h"
#include "player/player_dimension.h"
#include "player/player_fish.h"
#include "player/player_hidden.h"
#include "player/player_ship.h"
#include "presentation/actors/anim_fish.h"
#include "presentation/anim.h"

namespace reeflark {
namespace {

float life_share(data_fish::Type type) {
  constexpr float kNormal = 0.92F;
  constexpr float kRare = 0.96F;
  if (type == data_fish::Type::nor) return kNormal;
  return type == data_fish::Type::rare ? kRare : 1;
}

}  // namespace

double game_fish::life_of(const data_fish_element& fish, int lv) {
  const double life = data_setting::Get_fish_life_base(lv) * player::ins->dimension->get_fish_hp_mult(lv) * fish.time();
  // The floor of 1 applies before the factors, so a normal fish whose base comes out at 0 gets
  // 0.92 times its life_mult.
  return (life > 0 ? life : 1) * life_share(fish.type) * double{fish.life_mult};
}

void game_fish::wake() { Refresher::Initiate.add(this, &game_fish::Reset_Fish); }

void game_fish::update() {
  if (time_legend_bonus > 0) time_legend_bonus -= engine::delta_time();
}

bool game_fish::counts_damage() const {
  return fish_ && (fish_->type == data_fish::Type::legend || fish_->type == data_fish::Type::infinite);
}

void game_fish::Reset_Fish() {
  fish_ = nullptr;
  now_place_ = nullptr;
  rank_add_ = false;
  lv_ = 0;
  time_ = 0;
  life_ = 0;
}

void game_fish::Set_Fish(float charge) {
  Reset_Fish();
  // Reset_Fish leaves this flag alone, so it is cleared here. Only a local fish with life to lose
  // can set it again.
  can_auto_ = false;
  if (!hook_hidden_fish()) hook_local_fish(charge);
  if (fish_) anim::ins->fish->Set_Fish(fish_);
}

bool game_fish::hook_hidden_fish() {
  if (!game::ins->sonar->isActive()) return false;
  const auto spots = player::ins->hidden->Get_elements_inReach();
  if (spots.empty()) return false;

  // The first spot in reach is taken. The place, time and life keep the empty values from
  // Reset_Fish.
  now_hidden_ = spots.front();
  fish_ = now_hidden_->fish;
  lv_ = player::ins->fish->bestRecord();
  return true;
}

void game_fish::hook_local_fish(float charge) {
  now_place_ = player::ins->ship->place_now();
  const fish_choice choice = fish_choice::draw(now_place_);
  // With no choice the line stays empty, though now_place_ is already set.
  if (!choice.fish) return;

  // Hooking a legend changes the dimension's state, so the choice is made before the fish is stored.
  fish_ = choice.fish;
  rank_add_ = choice.rank_add;
  time_ = fish_->time();
  // These fish skip the level draw: the charge has no effect, life stays 0 and an automatic catch
  // is ruled out.
  if (counts_damage()) {
    lv_ = 1;
    return;
  }
  // The level has to be drawn first, since both the life and the automatic catch depend on it.
  lv_ = choice.draw_level(charge);
  life_ = life_of(*fish_, lv_);
  can_auto_ = player::ins->fish->Auto_Success(fish_, lv_);
}

void game_fish::Finish_Fish(bool success) {
  if (!fish_) return;

  // The payout and the helper both read the hooked fish, so Reset_Fish must come after them.
  catch_payout(*this).settle(success);
  game::ins->helper->count_catch(success);
  ++addon::ins->gc->fish_num;
  Reset_Fish();
  Refresher::UI.raise();
}

}  // namespace reeflark
