/*
 * Runs the two worlds: which one the player is in, how hard the parallel one is, and what has been
 * cleared. A run begins when a closed door is opened, which wipes the parallel state of the other
 * player models, and ends when clear_dimension counts the clear and closes the door. Travelling is
 * separate from the door: it saves, changes solid_current_dimension and then raises the refresh
 * signals. A fake base counts as base or as parallel, depending on what the caller asks for.
 */
#include "player/player_dimension.h"

#include "core/refresher.h"
#include "data/data_quest.h"
#include "data/loading/read_conditions.h"
#include "data/loading/read_document.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_currency.h"
#include "player/player_fish.h"
#include "player/player_pet.h"
#include "player/player_quest.h"
#include "player/player_ship.h"
#include "player/player_turret.h"

namespace reeflark {

using engine::Json;
using engine::power;

void player_dimension::wake() {
  player_model::wake();
  read_document("SO/player/dimension", [this](const Json& settings) {
    read(settings["portal_quest_need"], portal_quest_need);
    engine::read(settings["dimension_currency_factor_a"], dimension_currency_factor_a);
    engine::read(settings["dimension_currency_factor_b"], dimension_currency_factor_b);

    const Json& unlocks = settings["difficulty_unlock_conditions"];
    // The list is matched to difficulties by position, so its length must be exact. Entry 0
    // unlocks difficulty 1 and entry 7 unlocks difficulty 8.
    if (unlocks.size() != MAX_DIFFICULTY) engine::throw_expected("one condition for each difficulty", unlocks);
    for (int i = 0; i < MAX_DIFFICULTY; ++i) {
      difficulty_unlock_conditions.push_back({i + 1, engine::read_as<DimensionalConditionChecker>(unlocks[i])});
    }
  });
}

// The real dimension is tested first, so a fake base can only be reported while the player is in
// the parallel one.
player_dimension::Dimension_State player_dimension::dimension_state() const {
  if (solid_current_dimension == BASE) return Dimension_State::Base;
  return player::ins->ship->Entered_Fake_Base_Dimension() ? Dimension_State::Fake_Base : Dimension_State::Parallel;
}

// Pass true where a fake base should behave like the real one, and false where only the real one
// counts.
bool player_dimension::is_base_dimension(bool deceived_by_fake_dimension) const {
  const Dimension_State state = dimension_state();
  return state == Dimension_State::Base || (deceived_by_fake_dimension && state == Dimension_State::Fake_Base);
}

// The difficulty matters for Parallel alone; Both and Base ignore it.
bool player_dimension::is_in_target_dimension(Dimension_Type target, bool deceived_by_fake_dimension,
                                              int target_dimension_difficulty) const {
  switch (target) {
    case Dimension_Type::Both: return true;
    case Dimension_Type::Base: return is_base_dimension(deceived_by_fake_dimension);
    case Dimension_Type::Parallel:
      return !is_base_dimension(deceived_by_fake_dimension) &&
             (target_dimension_difficulty == ANY_DIMENSION_DIFFICULTY ||
              target_dimension_difficulty == current_dimension_difficulty);
  }
  return false;
}

// This shorter form is not deceived, so a fake base still counts as parallel here.
bool player_dimension::is_in_target_dimension(Dimension_Type target, int target_dimension_difficulty) const {
  return is_in_target_dimension(target, false, target_dimension_difficulty);
}

// Two limits apply: the highest difficulty whose condition holds, and one above the highest
// cleared. With conditions met up to 5 and 2 cleared, the result is 3. A failed condition does not
// block a higher one that holds.
int player_dimension::max_possible_difficulty() const {
  int best = 1;
  for (const auto& [difficulty, checker] : difficulty_unlock_conditions) {
    if (checker.check_condition()) best = std::max(best, difficulty);
  }
  return std::min(best, engine::saturating_add(highest_cleared_dimension, 1));
}

int player_dimension::within_reach(int difficulty) const {
  // The lower bound is applied last, so the result is at least 1 whatever is passed in.
  return std::max(1, std::min(difficulty, max_possible_difficulty()));
}

// Difficulty 1 makes steps 0 and the result 1. At difficulty 3 and level 100, steps is 2, so the
// result is 1.00023 to the power of 200, times 4, or about 4.19. A fake base counts as base here
// and leaves the health unchanged.
float player_dimension::get_fish_hp_mult(int lv) const {
  if (is_base_dimension(true)) return 1;
  const float steps = static_cast<float>(current_dimension_difficulty) - 1;
  return power(power(fish_hp_mult_factor, steps), static_cast<float>(lv)) * power(2, steps);
}

float player_dimension::get_dimension_currency_mult(int boss_fish_lv) const {
  // Unlike the health multiplier, this is not deceived: a boss beaten in a fake base still pays
  // out.
  if (is_base_dimension(false)) return 0;
  const float steps = static_cast<float>(current_dimension_difficulty) - 1;
  const auto lv = static_cast<float>(boss_fish_lv);
  // With the default factors 2 and 1.001, difficulty 3 and a boss of level 10 give about 1.01 * (4
  // * 10) = 40.4.
  return power(dimension_currency_factor_b, lv) * (power(dimension_currency_factor_a, steps) * lv);
}

// Without a quest to look up, the portal stays locked.
bool player_dimension::portal_unlocked() const {
  return portal_quest_need && player::ins->quest->Is_Completed_Quest(portal_quest_need);
}

// Aims one above the highest clear, and within_reach lowers that to what the conditions allow. If
// the door is already open, only the difficulty changes.
void player_dimension::open_portal() {
  open_dimension_door(within_reach(engine::saturating_add(highest_cleared_dimension, 1)));
  Refresher::UI.raise();
}

// Only the flag changes. The parallel progress stays as it is until the next opening resets it.
void player_dimension::close_portal() {
  dimension_door_active = false;
  Refresher::UI.raise();
}

// Difficulty 1 stays at 1. The run goes on, as nothing is reset here.
void player_dimension::lower_difficulty() {
  current_dimension_difficulty = within_reach(engine::saturating_add(current_dimension_difficulty, -1));
  Refresher::UI.raise();
  Refresher::Save.raise();
}

void player_dimension::open_dimension_door(int target_difficulty) {
  // The test keeps a run alive when the difficulty changes behind an open door; resetting each
  // time would throw away its progress.
  if (!dimension_door_active) {
    dimension_door_active = true;
    init_parallel_infos();
  }
  current_dimension_difficulty = target_difficulty;
}

// Resets only the parallel half of each model. A model that gains parallel state needs its reset
// added here, or the state would carry over into the next run.
void player_dimension::init_parallel_infos() {
  player::ins->fish->reset_parallel_fish();
  player::ins->ship->reset_parallel_ship();
  for (player_turret* turret : player::ins->turret) turret->reset_parallel_turret();
  player::ins->currency->reset_parallel_currency();
  player::ins->character->reset_parallel_character();
  player::ins->pet->reset_parallel_pet();
  Refresher::Save.raise();
}

void player_dimension::clear_dimension() {
  add_clear_count();
  // Repeating an easier difficulty must not lower the record: after clearing 5, a clear of 3
  // leaves it at 5.
  highest_cleared_dimension = std::max(highest_cleared_dimension, current_dimension_difficulty);
  close_portal();
}

void player_dimension::add_clear_count() {
  int& count = dimension_cleared_count[current_dimension_difficulty];
  count = engine::saturating_add(count, 1);
}

void player_dimension::enter_portal() { player::ins->ship->Portal(solid_other_dimension()); }

void player_dimension::switch_dimension() { travel_to(solid_other_dimension()); }

void player_dimension::travel_to(int dimension) {
  // The save comes first, while the models still belong to the dimension being left. The signals
  // follow the switch, so that listeners find the new one.
  player::ins->Save();
  solid_current_dimension = dimension;
  Refresher::AfterDimensionChanged.raise();
  Refresher::UI.raise();
}

// A fake dimension exists only inside the parallel one, so in base there is nothing to redraw.
void player_dimension::redraw_if_parallel() const {
  if (solid_current_dimension != BASE) Refresher::UI.raise();
}

void player_dimension::Load(const Json& save) {
  const Json& section = save["dimension"];
  solid_current_dimension = section["current"].as_int();
  current_dimension_difficulty = section["current_difficulty"].as_int();
  highest_cleared_dimension = section["highest_cleared_dimension"].as_int();
  dimension_door_active = section["door_active"].as_bool();
  // Emptied first, so that clears from an earlier load do not mix with those of this save.
  dimension_cleared_count.clear();
  for (const Json& clear : section["clear_info"].elements()) {
    dimension_cleared_count.add(clear["difficulty"].as_int(), clear["clear_count"].as_int());
  }
}

void player_dimension::Save(Json& save) {
  Json clears = Json::array();
  for (const auto& [difficulty, count] : dimension_cleared_count) {
    clears.append(Json::object()).set("difficulty", difficulty).set("clear_count", count);
  }
  new_section(save, "dimension")
      .set("current", solid_current_dimension)
      .set("current_difficulty", current_dimension_difficulty)
      .set("clear_info", std::move(clears))
      .set("highest_cleared_dimension", highest_cleared_dimension)
      .set("door_active", dimension_door_active);
}

}  // namespace reeflark
