/*
 * Holds the current world, the parallel difficulty, the clear counts and the door flag, and tells
 * other code whether something tied to one dimension applies now. The fields change independently
 * of each other. move_dimension and set_difficulty merely assign, while the travelling calls also
 * save and raise signals, and opening the door may restart the run. Choose between them by whether
 * those effects are wanted.
 */
#pragma once

#include <vector>

#include "engine/base/ordered_map.h"
#include "player/dimensional_condition_checker.h"
#include "player/player_model.h"

namespace reeflark {

// Which world the player is in, and how far the parallel dimension has been conquered.
class player_dimension : public player_model {
 public:
  // Fake_Base: a legend fish is being fought in the parallel dimension. Each model has its own reading of it.
  enum class Dimension_State { Base, Parallel, Fake_Base };

  // Difficulties count from 1, and wake fills one pair for each.
  struct Dimension_Difficulty_Unlock_Pair {
    int difficulty = 1;
    DimensionalConditionChecker conditionChecker;
  };

  static constexpr int BASE = 0;
  static constexpr int PARALLEL = 1;
  static constexpr int MAX_DIFFICULTY = 8;
  // Zero is free to stand for any difficulty because the real ones start at 1.
  static constexpr int ANY_DIMENSION_DIFFICULTY = 0;
  // The parallel rank at which player_character::Add_Rank clears the dimension.
  static constexpr int CLEAR_RANK = 40;
  // Barely above 1 because it is raised to the fish's level times the difficulty steps; a small
  // change here grows large at high levels.
  static constexpr float fish_hp_mult_factor = 1.00023F;

  int solid_current_dimension = BASE;
  // Stays 0 until a difficulty is first set; one chosen by open_portal or lower_difficulty is at
  // least 1.
  int current_dimension_difficulty = 0;
  int highest_cleared_dimension = 0;
  engine::OrderedMap<int, int> dimension_cleared_count;
  bool dimension_door_active = false;

  // From content/SO/player/dimension.json.
  std::vector<Dimension_Difficulty_Unlock_Pair> difficulty_unlock_conditions;
  // Null keeps the portal locked.
  const data_quest_element* portal_quest_need = nullptr;
  // Growth for each difficulty step above the first; factor_b is the growth for each level of the
  // boss.
  float dimension_currency_factor_a = 2;
  float dimension_currency_factor_b = 1.001F;

  Dimension_State dimension_state() const;
  bool is_base_dimension(bool deceived_by_fake_dimension) const;
  bool is_in_target_dimension(Dimension_Type target, bool deceived_by_fake_dimension,
                              int target_dimension_difficulty) const;
  bool is_in_target_dimension(Dimension_Type target, int target_dimension_difficulty) const;
  int solid_other_dimension() const { return solid_current_dimension == BASE ? PARALLEL : BASE; }
  int get_dimension_cleared_count(int difficulty) const { return dimension_cleared_count.value_or(difficulty, 0); }
  int max_possible_difficulty() const;
  float get_fish_hp_mult(int lv) const;
  float get_dimension_currency_mult(int boss_fish_lv) const;
  bool portal_unlocked() const;

  void open_portal();
  void close_portal();
  void lower_difficulty();
  // Opening a closed door starts a new run, from scratch.
  void open_dimension_door(int target_difficulty);
  // Wipes the parallel progress without checking the door; open_dimension_door calls it only when
  // the door was closed.
  void init_parallel_infos();
  void clear_dimension();
  void add_clear_count();

  void enter_portal();
  void switch_dimension();
  void moveto_parallel_dimension() { travel_to(PARALLEL); }
  void moveto_base_dimension() { travel_to(BASE); }
  void onEnterFakeDimension() { redraw_if_parallel(); }
  void onExitFakeDimension() { redraw_if_parallel(); }
  // Nothing is saved beforehand and no signal follows, so listeners do not learn of the change;
  // travel_to does both.
  void move_dimension(int nextDimension) { solid_current_dimension = nextDimension; }
  void set_difficulty(int target_difficulty) { current_dimension_difficulty = target_difficulty; }

  void wake() override;
  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;

 private:
  int within_reach(int difficulty) const;
  void travel_to(int dimension);
  void redraw_if_parallel() const;
};

}  // namespace reeflark
