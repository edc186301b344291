#pragma once

#include <string_view>

namespace reeflark {

// What each level of the automatic-fishing mastery brings.
enum class auto_perk { normal_fish = 1, quiet_bites, rampage, rare_fish, boss_fish, autofight };
// The same for the charge pin.
enum class pin_perk { pin = 1, cast_on_leaving };

bool has_perk(auto_perk perk);
bool has_perk(pin_perk perk);

// Criticals are a build-up, not a draw: each hit adds the critical rate, and one that finds more than 1 spends it.
bool next_hit_is_critical(float& build_up);

// The middle setting keeps only the toasts that explain a refusal.
bool tips_wanted();
inline constexpr float kShortTip = 4;
inline constexpr float kLongTip = 7;
void show_tip(std::string_view code, float seconds);

// The ship has never left its start, and nothing has been landed by hand.
bool before_first_catch();

// Calls back a player who has looked away.
void ring_for_attention();

}  // namespace reeflark
