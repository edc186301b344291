#pragma once

#include <vector>

#include "data/value_pairs.h"

namespace reeflark {

template <class T>
class TolvarFormularInterface {
 public:
  virtual ~TolvarFormularInterface() = default;
  virtual T Calculate(int level) const = 0;
};

class BuffStatFormular final : public TolvarFormularInterface<float> {
 public:
  // A power buff compounds once for each level of the character.
  enum class OperationType { sum, pow };

  BuffStatFormular() = default;
  BuffStatFormular(OperationType operation, float initial, float growth)
      : op_type(operation), initial_value(initial), factor(growth) {}

  OperationType op_type = OperationType::sum;
  float initial_value = 0;
  float factor = 0;

  float Calculate(int level) const override;
};

class UpgradeCostFormular final : public TolvarFormularInterface<double> {
 public:
  UpgradeCostFormular() = default;
  UpgradeCostFormular(const data_currency_element* currency, int initial, float growth, bool can_refund, float rate)
      : currency_type(currency), initial_cost(initial), multiplier(growth), refundable(can_refund), refund_rate(rate) {}

  const data_currency_element* currency_type = nullptr;
  int initial_cost = 0;
  float multiplier = 1;
  bool refundable = false;
  float refund_rate = 0;

  // The price of the step from this level to the next.
  double Calculate(int level) const override;
  CurNumPair getUpgradeCost(int level) const;
  // A share of what this level cost.
  CurNumPair getRefundCost(int level) const;
};

struct LimitLevelByRankInfoHolder {
  std::vector<RankLvPair> limit_max_level_by_rank;
};

// How far a place or an enhance stat may be upgraded, at what price and to what effect.
struct UpgradeManager {
  bool limit_max_level = true;
  bool use_base_rank = false;
  LimitLevelByRankInfoHolder max_level_limits;
  UpgradeCostFormular upgrade_cost_formular;
  BuffStatFormular buff_stat_formular;

  int lv_max_now() const;
  // -1 when the cap table has no higher rank.
  int next_rank_needed() const;
};

void read(const engine::Json& json, BuffStatFormular& buff);
void read(const engine::Json& json, UpgradeCostFormular& cost);
void read(const engine::Json& json, UpgradeManager& manager);

}  // namespace reeflark
