/*
 * Finds a character's dialogue lines by testing the codes of the language table against the
 * character's name. The matches are gathered on the first request and kept in the element, and
 * rank filtering works on a copy of them. The validity check and the rank lookup both rest on the
 * same key parser.
 */
#include "data/data_npc.h"

#include <algorithm>

#include "core/language_table.h"
#include "core/string_format.h"
#include "data/loading/entry_store.h"

namespace reeflark {

const std::vector<std::string>& data_npc_element::dialogue_id_list() const {
  // Empty counts as not gathered yet, so a character without lines goes through the codes again on
  // each call.
  if (dialogue_id_list_.empty()) {
    for (const std::string_view code : stringFormat::lang_json().codes()) {
      if (validity_check(code, name)) dialogue_id_list_.emplace_back(code);
    }
  }
  return dialogue_id_list_;
}

std::vector<std::string> data_npc_element::get_dialogues_by_rank(int minRank) const {
  std::vector<std::string> keys = dialogue_id_list();
  std::erase_if(keys, [&](const std::string& key) { return parse_rank(key, name) > minRank; });
  // The order is by text, not by number: rank 10 comes before rank 2.
  std::ranges::sort(keys);
  return keys;
}

std::optional<std::vector<std::string>> data_npc_element::parse_rank_and_index(std::string_view key,
                                                                               std::string_view npc_name) {
  const std::string prefix = std::string(npc_name) + '_';
  if (!key.starts_with(prefix)) return std::nullopt;

  std::vector<std::string> parts(1);
  for (const char letter : remove_all(key, prefix)) {
    if (letter == '_') {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  // With the name "npc_a", the key "npc_a_3_1" gives "3" and "1", while "npc_a_3" has one part and
  // is refused.
  return parts.size() >= 2 ? std::optional(parts) : std::nullopt;
}

bool data_npc_element::validity_check(std::string_view key, std::string_view npc_name) {
  return parse_rank_and_index(key, npc_name).has_value();
}

int data_npc_element::parse_rank(std::string_view key, std::string_view npc_name) {
  const auto parts = parse_rank_and_index(key, npc_name);
  // get_dialogues_by_rank never meets the -1, since its keys have already passed this same parse.
  return parts ? engine::Json(parts->front()).as_int() : -1;
}

data_npc::data_npc(const entry_store& entries) : list(entries.all<data_npc_element>()), dic(list) {}

}  // namespace reeflark
