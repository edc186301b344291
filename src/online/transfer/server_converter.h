#pragma once

#include <string>
#include <vector>

#include "engine/json/json.h"

namespace reeflark {

// Between a save and the form in which the transfer server keeps it. Each prefix belongs to the section at its place.
struct ServerConverter {
  using Names = std::vector<std::string>;

  // Both throw MappingError when the quest ids cannot be read.
  static void SaveDataConverter(engine::Json& recordData, const Names& targetObjectKeys, const Names& removePrefixes);
  static std::string LoadDataConverter(std::string_view strPlayerData, const Names& targetObjectKeys,
                                       const Names& removePrefixes);

  static void ConvertSaveNameJson(engine::Json& rootObj, const Names& targetObjectKeys, const Names& removePrefixes);
  static void RestoreSaveNameJson(engine::Json& rootObj, const Names& targetObjectKeys, const Names& addPrefixes);

  static void ConvertPropertiesToInt(engine::Json& root, const Names& propertyNames);
  static void ConvertStringsToInt(engine::Json& root);
  // A path reads like inven.item[0].s
  static bool ShouldConvertToInt(std::string_view path, std::string_view name);
  static bool ShouldConvertArrayItemToInt(std::string_view path);
  static bool TryConvertJTokenToInt(engine::Json& token);
};

// The lists of finished quests and groups, between their keys and the server's ids. What has no match stays as it is.
struct QuestConverter {
  static void ConvertQuestKey(engine::Json& root);
  static void ConvertQuestGroupKey(engine::Json& root);
  static void ConvertQuestId(engine::Json& root);
  static void ConvertQuestGroupId(engine::Json& root);
  static void ConvertDone_IdToKey(engine::Json& questRoot, std::string (*idToKeyFunc)(std::string_view));
};

}  // namespace reeflark
