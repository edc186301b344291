#pragma once

#include <string>

#include "data/data_fwd.h"

namespace reeflark {

struct UpgradeManager;

// The bits of rich text that the pages and windows share.

inline constexpr std::string_view kMaxText = "Max";

// A padlock for level 0.
std::string level_text(int lv);
std::string damage_text(double per_second);
std::string rank_text(int rank);
// Why a row is locked.
std::string opens_at_text(int rank);
// In place of a price: the rank that raises the level cap.
std::string capped_text(const UpgradeManager& rules);
// The balance over a smaller maximum, without an icon.
std::string balance_text(const data_currency_element* currency);

}  // namespace reeflark
