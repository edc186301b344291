#pragma once

#include <optional>

#include "data/data_dic.h"
#include "data/data_element.h"

namespace reeflark {

// A character's lines are the texts "<name>_<rank>_<index>", each said from that rank on.
class data_npc_element : public data_element {
 public:
  std::string icon_small() const { return "Icon/npc/small/" + name; }
  std::string icon_big() const { return "Icon/npc/big/" + name; }

  const std::vector<std::string>& dialogue_id_list() const;
  // The keys of the lines open at that rank, sorted.
  std::vector<std::string> get_dialogues_by_rank(int minRank) const;

  static std::optional<std::vector<std::string>> parse_rank_and_index(std::string_view key, std::string_view npc_name);
  static bool validity_check(std::string_view key, std::string_view npc_name);
  // -1 for a key that is no line of that character.
  static int parse_rank(std::string_view key, std::string_view npc_name);

 private:
  mutable std::vector<std::string> dialogue_id_list_;
};

class data_npc {
 public:
  explicit data_npc(const entry_store& entries);

  std::vector<const data_npc_element*> list;
  data_dic<data_npc_element> dic;

  const data_npc_element* Get_Dic(std::string_view name) const { return dic.find(name); }
  const data_npc_element* Get_Default() const { return Get_Dic("npc_default"); }
};

}  // namespace reeflark
