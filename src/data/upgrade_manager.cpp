/*
 * Turns a level into a buff, a price, a refund or a level cap, and reads the settings for these
 * from JSON. Power buffs and level caps also depend on the character in player::ins, so the player
 * has to exist before they are asked for.
 */
#include "data/upgrade_manager.h"

#include <algorithm>
#include <cmath>

#include "data/data_currency.h"
#include "data/loading/entry_reader.h"
#include "player/player.h"
#include "player/player_character.h"

namespace reeflark {
namespace {

int rank_now(bool use_base_rank) {
  const player_character& character = *player::ins->character;
  return use_base_rank ? character.base_rank() : character.rank();
}

}  // namespace

float BuffStatFormular::Calculate(int level) const {
  const float growth = factor * static_cast<float>(level);
  switch (op_type) {
    case OperationType::sum: return level < 1 ? 0 : initial_value + growth;
    case OperationType::pow:
      // With a factor of 0.01 at level 2 and a character of level 10, this is 1.02 to the power
      // 10, about 1.22, plus initial_value. Below level 1 initial_value is left out, and the buff
      // is neutral: 0 for a sum, 1 for a factor.
      return level < 1 ? 1
                       : engine::power(growth + 1, static_cast<float>(player::ins->character->lv())) + initial_value;
  }
  return 0;
}

double UpgradeCostFormular::Calculate(int level) const {
  // With an initial_cost of 10 and a multiplier of 1.5, level 0 costs 10, level 1 costs 15 and
  // level 2 costs 22.5, rounded up to 23.
  return std::ceil(std::pow(static_cast<double>(multiplier), level) * initial_cost);
}

CurNumPair UpgradeCostFormular::getUpgradeCost(int level) const { return {currency_type, Calculate(level)}; }

CurNumPair UpgradeCostFormular::getRefundCost(int level) const {
  // Level 2 was bought at the price of level 1, hence level - 1: of 15 paid, a rate of 0.5 returns
  // 7.5, cut to 7. Below level 1 nothing was paid.
  return {currency_type, level < 1 ? 0 : std::trunc(Calculate(level - 1) * refund_rate)};
}

int UpgradeManager::lv_max_now() const {
  const int rank = rank_now(use_base_rank);
  int cap = 0;
  for (const RankLvPair& limit : max_level_limits.limit_max_level_by_rank) {
    // The highest cap among the ranks reached wins, in whatever order the rows stand. If none is
    // reached, the cap is 0.
    if (limit.rank <= rank) cap = std::max(cap, limit.lv);
  }
  return cap;
}

int UpgradeManager::next_rank_needed() const {
  const int rank = rank_now(use_base_rank);
  for (const RankLvPair& limit : max_level_limits.limit_max_level_by_rank) {
    // The first higher rank in table order is returned, so it is the nearest one only if the rows
    // ascend by rank.
    if (limit.rank > rank) return limit.rank;
  }
  return -1;
}

void read(const engine::Json& json, BuffStatFormular& buff) {
  entry_reader(json)
      .required("op_type", buff.op_type)
      .optional("initial_value", buff.initial_value)
      .required("factor", buff.factor)
      .finish();
}

void read(const engine::Json& json, UpgradeCostFormular& cost) {
  entry_reader(json)
      .required("currency_type", cost.currency_type)
      .required("initial_cost", cost.initial_cost)
      .required("multiplier", cost.multiplier)
      .optional("refund_rate", cost.refund_rate)
      .finish();
  // Derived and not read from the JSON, so that it agrees with the rate.
  cost.refundable = cost.refund_rate > 0;
}

void read(const engine::Json& json, UpgradeManager& manager) {
  entry_reader(json)
      .optional("use_base_rank", manager.use_base_rank)
      .required("max_level_limits", manager.max_level_limits.limit_max_level_by_rank)
      .required("cost", manager.upgrade_cost_formular)
      .required("buff", manager.buff_stat_formular)
      .finish();
}

}  // namespace reeflark
