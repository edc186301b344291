#pragma once

#include <vector>

#include "data/value_pairs.h"
#include "engine/json/json.h"

namespace reeflark {

// What a server gives, as {"cur_gem": 50, ...}. Names of no currency are skipped.
std::vector<CurNumPair> rewards_from(const engine::Json& items);

void mail_rewards(const engine::Json& items, const std::string& text);

}  // namespace reeflark
