#pragma once

#include "data/data_fwd.h"
#include "engine/scene/component.h"

namespace reeflark {

// The fish on the line, from the bite to the payout.
class game_fish : public engine::Component {
 public:
  static constexpr float TIME_LEGEND_BONUS_MAX = 60;

  // Seconds left in which the amber of a legend catch can be doubled.
  float time_legend_bonus = 0;

  // None while nothing is hooked.
  const data_fish_element* fish() const { return fish_; }
  int lv() const { return lv_; }
  // The fight's length in seconds, and the life that the fish starts it with.
  float time() const { return time_; }
  double life() const { return life_; }
  // It is the boss of the player's own rank: landing it raises the rank.
  bool rank_add() const { return rank_add_; }
  bool canAuto() const { return can_auto_; }
  const data_place_element* now_place() const { return now_place_; }
  const data_hidden_element* now_hidden() const { return now_hidden_; }
  // A legend or infinite fish has no life to lose: its fight runs on time alone and counts the damage dealt.
  bool counts_damage() const;

  // The life that a fish of this level starts its fight with.
  static double life_of(const data_fish_element& fish, int lv);

  // Decides which fish bites at a cast of this charge (0..1).
  void Set_Fish(float charge);
  // Pays the catch out and takes the fish off the line.
  void Finish_Fish(bool success);
  void Reset_Fish();

  void wake() override;
  void update() override;

 private:
  bool hook_hidden_fish();
  void hook_local_fish(float charge);

  const data_fish_element* fish_ = nullptr;
  const data_place_element* now_place_ = nullptr;
  const data_hidden_element* now_hidden_ = nullptr;
  int lv_ = 0;
  float time_ = 0;
  double life_ = 0;
  bool rank_add_ = false;
  bool can_auto_ = false;
};

}  // namespace reeflark
