/*
 * Gives tests a running game at the fishing loop and shortcuts for bringing it to a given rank,
 * place or stage of a round. The stages build on each other: land() calls fight(), which calls
 * hook(), so a test enters at the stage it needs. The helpers change the player's data directly
 * instead of playing up to it.
 */
#pragma once

#include "data/data_currency.h"
#include "data/data_fish.h"
#include "data/data_place.h"
#include "gameplay/game.h"
#include "gameplay/game_fish.h"
#include "player/player_mastery.h"
#include "player/player_place.h"
#include "player/player_ship.h"
#include "player/shortcuts.h"
#include "support/game_test.h"

namespace reeflark {

// A new game with the angler awake and idle.
class FishingTest : public GameTest {
 protected:
  using state = game::state;

  FishingTest() {
    start();
    game::ins->Start_Game(true);
    game::ins->Set_State(state::idle);
  }

  // Looks the instance up on every call, so a test that starts the game again gets the new one.
  static game& loop() { return *game::ins; }
  static player& me() { return *player::ins; }
  static const data_place_element* place(std::string_view name) { return data::ins->place->dic.at(name); }
  static player_place_element& progress(std::string_view name) { return *me().place->Get_dic(name); }
  static void learn(const std::string& mastery, int level) { me().mastery->dic["mastery_" + mastery] = level; }

  // With the level and rod of the rank's top.
  static void reach_rank(int rank) {
    const int lv = data_setting::Get_lvMax(rank);
    me().character->current_info().set(rank, lv, lv, 0);
  }

  // Sets place and position together, so the ship is at its target at once and need not sail
  // there.
  static void moor_at(const data_place_element* target) {
    me().ship->set_place(target);
    me().ship->set_position(target->position);
  }
  static void moor_at(std::string_view name) { moor_at(place(name)); }

  // Rank and a full count of traces are set first, then the ship is moored at the place the
  // player's data names as the legend's.
  static void moor_at_the_legend() {
    reach_rank(balance().amber_need_rank);
    wallet().trace().num = wallet().trace().element->max;
    moor_at(me().place->place_legend());
  }

  bool reaches(state wanted) {
    return wait_until([wanted] { return loop().state_now() == wanted; });
  }

  // Has fish bite until one of this type does.
  static void hook(data_fish::Type type) {
    for (int bite = 0; bite < 200; ++bite) {
      // Entering the found state again draws another fish; after 200 draws without the wanted type
      // the test fails.
      loop().Set_State(state::found);
      if (loop().fish->fish()->type == type) return;
    }
    FAIL() << "no such fish bites here";
  }

  void fight(data_fish::Type type) {
    hook(type);
    loop().PointerDown();
    ASSERT_TRUE(reaches(state::fight));
  }

  void land(data_fish::Type type) {
    fight(type);
    // An attack worth all the life that is left ends the fight in one blow.
    loop().Fight_Attack(loop().life_left(), false);
    ASSERT_TRUE(reaches(state::done));
  }
};

}  // namespace reeflark
