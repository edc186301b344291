/*
 * Declares the popup queue and the popups it can open. Callers use the typed Add functions, which
 * all end in Add, and a popup leaves the queue through Next. Because list, shown_ and the routine
 * depend on each other, an entry on screen should be removed through Next and not from the list
 * directly.
 */
#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace reeflark {

class data_fish_element;
class data_quest_element;
class data_skin_element;
class ui_popup_fish;
class ui_popup_infinite;
class ui_popup_journal;
class ui_popup_legend;
class ui_popup_lv;
class ui_popup_parallel;
class ui_popup_preview;
class ui_popup_quest;
class ui_popup_rank;
class ui_popup_skin;
class ui_popup_tutorial;

// Shows popups one at a time, newest first. One that is interrupted opens again from scratch afterwards.
class ui_popup : public engine::Component {
 public:
  enum class State { none, isNew, isUp };
  enum class SkinState { none, buy, events };

  explicit ui_popup(engine::Node& layer);

  ui_popup_fish* fish;
  ui_popup_skin* skin;
  ui_popup_lv* lv;
  ui_popup_rank* rank;
  ui_popup_tutorial* tutorial;
  ui_popup_quest* quest;
  ui_popup_journal* journal;
  ui_popup_preview* preview;
  ui_popup_legend* legend;
  ui_popup_parallel* parallel;
  ui_popup_infinite* infinite;

  // Oldest first.
  std::list<std::function<void()>> list;

  void Add(std::function<void()> action_open);
  void Add_lv(int level);
  void Add_Rank(int target_rank);
  void Add_Skin(const data_skin_element* shown, SkinState state);
  void Add_Previes(const data_skin_element* shown);
  void Add_Fish(const data_fish_element* shown, State isNew, int level);
  void Add_legend(double amber_num, engine::Vec3 effect_pos);
  void Add_parallel(int difficulty);
  void Add_Quest(const data_quest_element* shown, State state);
  void Add_tutorial(std::string code);
  void Add_Rankup_Tutorial(int rank_reached);
  void Add_infinite(int lv_origin, int lv_target);

  // Starts the queue over from its newest entry, interrupting whatever is on screen.
  void Play();
  // Dismisses the popup on screen, once however often it is called before the next one opens.
  void Next();
  // Only hides the nodes. The entries stay queued, and a routine that waits for Next goes on
  // waiting.
  void CloseAll();
  bool isPlaying() const { return isPlaying_; }

 private:
  engine::Routine IE_Play();

  engine::Node& layer_;
  // The end of the list means that no popup is awaited. It must be declared after list, which its
  // initialiser reads.
  decltype(list)::iterator shown_ = list.end();
  // Stays true when a new popup interrupts another, until the queue has run empty.
  bool isPlaying_ = false;
  engine::RoutineHandle routine_;
};

}  // namespace reeflark
