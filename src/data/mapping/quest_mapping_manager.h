#pragma once

#include <string>
#include <string_view>

#include "data/mapping/csv_mapping_loader.h"

namespace reeflark {

// Between the names under which a save lists quests and groups and the ids that the newer edition gives them.
// A miss is logged and gives the empty text. A mapping that does not decrypt throws MappingError, and the next lookup
// tries again.
struct QuestMappingManager {
  // Both mappings or neither; nothing once they are loaded.
  static void LoadAll();
  static void EnsureLoaded() { LoadAll(); }

  static std::string GetQuestId(std::string_view key);
  static std::string GetQuestGroupId(std::string_view key);
  static std::string GetQuestKeyById(std::string_view id);
  static std::string GetQuestGroupKeyById(std::string_view id);
};

}  // namespace reeflark
