#pragma once

#include <deque>
#include <vector>

#include "engine/json/json.h"
#include "world/places/special/prefab_place_special.h"

namespace reeflark {

class prefab_place_special_001_cell;
class prefab_place_special_001_time;

// The mole game: figures pop out of the holes, and each kind is worth its score when tapped.
class prefab_place_special_001 : public prefab_place_special {
 public:
  struct mole_type {
    int num = 0;  // in one game
    int score = 0;
  };
  struct Keymap {
    int turn = 0;
    int type = 0;
  };

  std::vector<engine::Handle<prefab_place_special_001_cell>> cells;
  engine::Handle<prefab_place_special_001_time> timer_text;
  engine::Handle<HyperText> text_score;
  std::vector<mole_type> mole_types;
  int total_turns = 1;
  float total_play_time = 0;

  bool playing = false;
  int play_score = 0;

  void button_start();
  void button_help();
  void button_cell(int no);
  // One game's figures in the order of their turns, the first at turn 0.
  std::deque<Keymap> Get_Keymap() const;

  void Refresh_Sec() override;
  void on_disable() override;
  void on_quit() override;

 private:
  void Refresh_Initiate() override;
  engine::Routine IE_Play(std::deque<Keymap> schedule);
  engine::Routine IE_Raise_Figures(std::deque<Keymap> schedule);
  void raise_figure(int type);
  void clear_field();
  void pay();
  void end_game();

  engine::RoutineHandle game_;
  bool prize_owed_ = false;  // between using the charge and paying
};

void read(const engine::Json& json, prefab_place_special_001::mole_type& type);

}  // namespace reeflark
