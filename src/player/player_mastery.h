#pragma once

#include <string>
#include <string_view>

#include "data/data_fwd.h"
#include "engine/base/ordered_map.h"
#include "player/player_model.h"

namespace reeflark {

// One level for each mastery. Other models read them by name, to switch features on or to size them.
class player_mastery : public player_model {
 public:
  engine::OrderedMap<std::string, int> dic;

  // By the full name, such as "mastery_inven".
  int level(std::string_view name) const { return dic.value_or(name, 0); }
  // Buys one level. The rank that the mastery needs is the caller's to test.
  void Add(const data_mastery_element* element);

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
