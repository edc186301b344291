#pragma once

#include <optional>

#include "data/data_dic.h"
#include "data/data_element.h"
#include "data/value_pairs.h"

namespace reeflark {

// A counter that pays a reward at each of its steps.
class data_record_element : public data_element {
 public:
  struct NeedRewardPair {
    int need = 0;
    CurNumPair reward;
  };

  std::vector<NeedRewardPair> reward;
  NeedRewardPair reward_term;    // repeats after the listed steps
  int reward_term_rank_max = 0;  // how often; 0 is without end

  // Past the last step these give -1 and none.
  int reward_need_now(int rank) const;
  std::optional<CurNumPair> reward_now(int rank) const;
  int reward_need_max() const { return reward_term.need * 2 - 1; }

  void read_fields(entry_reader& fields) override;

 private:
  const NeedRewardPair* step(int rank) const;
};

// [need, {"cur_gem": 5}]
void read(const engine::Json& json, data_record_element::NeedRewardPair& step);

class data_record {
 public:
  explicit data_record(const entry_store& entries);

  data_dic<data_record_element> dic;

  const data_record_element* Get_Dic(std::string_view name) const { return dic.find(name); }
};

}  // namespace reeflark
