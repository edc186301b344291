#pragma once

#include "data/data_fwd.h"
#include "engine/scene/component.h"

namespace reeflark {

// Counts the signs that the player is struggling, and offers the tutorial that would help.
class game_helper : public engine::Component {
 public:
  // Each counts catches in a row.
  int stat_charge_low = 0;  // cast short at a fish below the angler's level
  int stat_hard = 0;        // lost in a fight
  int stat_autoFail = 0;    // lost without a strike
  int stat_needMove = 0;    // made where the ship should have moved on

  const data_tutorial_element* tuto_charge_low = nullptr;
  const data_tutorial_element* tuto_hard = nullptr;
  const data_tutorial_element* tuto_autoFail = nullptr;
  const data_tutorial_element* tuto_needMove = nullptr;

  // None while the player is doing well.
  const data_tutorial_element* tutorial_now() const;
  void Show_Tutorial();
  // Called while the fish is still on the line.
  void count_catch(bool success);

  void wake() override;
};

}  // namespace reeflark
