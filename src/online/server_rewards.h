#pragma once

#include <vector>

#include "data/value_pairs.h"
#include "engine/json/json.h"

namespace reeflark {

// The most gifts, or mails, that one answer of a server may bring; the rest wait for the next poll, which comes every
// five minutes. A few a day is what a server has ever sent.
inline constexpr int kMostGiftsInOneAnswer = 50;

// What a server gives, as {"cur_gem": 50, ...}. Names of no currency are skipped.
std::vector<CurNumPair> rewards_from(const engine::Json& items);

void mail_rewards(const engine::Json& items, const std::string& text);

}  // namespace reeflark
