/*
 * Translates quest and quest group names to ids and back through two tables that are loaded
 * together on first use. Each public lookup picks one direction of one table and hands it to a
 * shared search, so a call may have to load both tables before it can answer.
 */
#include "data/mapping/quest_mapping_manager.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace reeflark {
namespace {

struct Mappings {
  KeyIdMapping quests = CsvMappingLoader::LoadKeyIdMapping("SO/quest/quest_mapping");
  KeyIdMapping groups = CsvMappingLoader::LoadKeyIdMapping("SO/quest_group/questgroup_mapping");
};

// A service whose making throws is not kept, which is what lets the next lookup try again.
const Mappings& mappings() { return engine::service<Mappings>(); }

std::string look_up(const KeyIdMapping::Map& map, std::string_view wanted, std::string_view what) {
  // The map's transparent comparison finds a string_view without building a std::string for it.
  if (const auto found = map.find(wanted); found != map.end()) return found->second;
  engine::log_error(fmt::format("{} not found: {}", what, wanted));
  return {};
}

}  // namespace

// Asking for the service is enough to load the tables, so the result is dropped.
void QuestMappingManager::LoadAll() { mappings(); }

std::string QuestMappingManager::GetQuestId(std::string_view key) {
  return look_up(mappings().quests.keyToId, key, "Quest key");
}

std::string QuestMappingManager::GetQuestGroupId(std::string_view key) {
  return look_up(mappings().groups.keyToId, key, "QuestGroup key");
}

std::string QuestMappingManager::GetQuestKeyById(std::string_view id) {
  return look_up(mappings().quests.idToKey, id, "Quest id");
}

std::string QuestMappingManager::GetQuestGroupKeyById(std::string_view id) {
  return look_up(mappings().groups.idToKey, id, "QuestGroup id");
}

}  // namespace reeflark
