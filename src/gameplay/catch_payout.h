#pragma once

#include "engine/base/math.h"

namespace reeflark {

class game_fish;

// Turns the fish on the line into rewards and records. The order of the steps matters: popups queue in it, and later
// steps read balances that earlier ones changed.
class catch_payout {
 public:
  explicit catch_payout(game_fish& hooked);

  void settle(bool success);

 private:
  void land_legend();
  void land_infinite();
  void land_hidden();
  void land_common();
  void lose_common() const;

  void use_up_place() const;
  void count_common_catch() const;
  void pay_experience_and_gold(int lv, float factor) const;
  void pay_item() const;
  void pay_essence() const;
  void pay_trace(float amount) const;
  void pay_event_currency() const;

  game_fish& hooked_;
  engine::Vec3 rod_point_;  // where the rewards fly from
};

}  // namespace reeflark
