#pragma once

#include "engine/scene/component.h"

namespace reeflark {

// Automatic travel: sails to a harbor when the bag is full, stays while a place is charged, and otherwise heads for
// the next worthwhile place. It decides again at every redraw, and is off at every start of the game.
class game_automove : public engine::Component {
 public:
  // Among several candidates, `near` takes the closest and `rare` the highest rank.
  enum class State { off, near, rare };

  State state_now = State::off;
  bool target_gem = false;      // charged fields below the player's rank
  bool target_mastery = false;  // charged special places
  bool target_amber = false;    // the legend place
  bool target_boss = false;     // the field of the player's rank
  bool autoSell = false;

  bool unlocked() const;
  bool canUse_autoSell() const;

  void Play(bool gem, bool mastery, bool amber, bool boss, bool sell, State state);
  void Stop();
  void Refresh_UI();

  // Each sends the ship to its kind of place; false when there is none.
  bool Set_Harbor();
  bool Set_Amber();
  bool Set_Mastery();
  bool Set_Boss();
  bool Set_Gem();

  void wake() override;
};

}  // namespace reeflark
