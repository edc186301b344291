/*
 * Finds the need and the reward for a given step of a record: first from the listed steps, then
 * from a repeating one that may be limited. Both getters go through the same lookup, so they
 * always agree on where the record ends.
 */
#include "data/data_record.h"

#include <algorithm>

#include "data/loading/entry_reader.h"
#include "data/loading/entry_store.h"

namespace reeflark {

const data_record_element::NeedRewardPair* data_record_element::step(int rank) const {
  const int index = std::max(rank, 0);
  // With 3 listed steps and a limit of 2, rank 2 is the last listed one, ranks 3 and 4 use the
  // repeating step, and rank 5 gives null. A negative rank counts as 0.
  const int repeat = index - static_cast<int>(reward.size());
  if (repeat < 0) return &reward[index];
  return reward_term_rank_max > 0 && repeat >= reward_term_rank_max ? nullptr : &reward_term;
}

int data_record_element::reward_need_now(int rank) const {
  const NeedRewardPair* now = step(rank);
  return now ? now->need : -1;
}

std::optional<CurNumPair> data_record_element::reward_now(int rank) const {
  const NeedRewardPair* now = step(rank);
  return now ? std::optional(now->reward) : std::nullopt;
}

void data_record_element::read_fields(entry_reader& fields) {
  fields.optional("reward", reward)
      .required("reward_term", reward_term)
      .optional("reward_term_rank_max", reward_term_rank_max);
}

void read(const engine::Json& json, data_record_element::NeedRewardPair& step) {
  if (!json.is_array() || json.size() != 2) engine::throw_expected("[need, reward]", json);
  step = {engine::read_as<int>(json[0]), engine::read_as<CurNumPair>(json[1])};
}

data_record::data_record(const entry_store& entries) : dic(entries.all<data_record_element>()) {}

}  // namespace reeflark
