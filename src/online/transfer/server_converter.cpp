/*
 * Rewrites a save's JSON in place for the transfer server, and turns the server's form back into a
 * save. On the way out the section prefixes come off, quest keys become ids, and texts that hold
 * numbers become ints. The number step comes last because it also covers the entries of the `done`
 * lists, which must be ids by then. On the way back the prefixes and quest keys are restored,
 * while the ints stay as they are.
 */
#include "online/transfer/server_converter.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "data/mapping/quest_mapping_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "online/wire/game_form.h"

namespace reeflark {
namespace {

using engine::Json;
using Names = ServerConverter::Names;
// An element of an array has no name.
using Choice = std::function<bool(std::string_view path, std::string_view name)>;

// Walks the tree depth first and asks `chosen` about each child, though not about the token it
// starts from. For {"inven":{"item":[{"s":"3"}]}} the paths are inven, inven.item, inven.item[0]
// and inven.item[0].s. A child is converted before the walk goes into it, and one that became a
// number has nothing further to visit.
void ConvertToken(Json& token, const std::string& path, const Choice& chosen) {
  const auto visit = [&](Json& child, const std::string& child_path, std::string_view name) {
    if (chosen(child_path, name)) ServerConverter::TryConvertJTokenToInt(child);
    ConvertToken(child, child_path, chosen);
  };
  if (token.is_object()) {
    for (auto& [key, value] : token.edit_members()) {
      visit(value, path.empty() ? key : fmt::format("{}.{}", path, key), key);
    }
  } else if (token.is_array()) {
    for (int i = 0; i < token.size(); ++i) visit(token.edit_elements()[i], fmt::format("{}[{}]", path, i), {});
  }
}

// A renamed entry goes to the end of its section. One whose new name is taken keeps the old.
void rename_keys(Json& root, const Names& sections, const Names& prefixes, bool add) {
  // The two lists are paired by index, so lists of different lengths leave the whole save
  // untouched.
  if (sections.size() != prefixes.size()) return;
  for (size_t i = 0; i < sections.size(); ++i) {
    const std::string& prefix = prefixes[i];
    if (prefix.empty() || !root[sections[i]].is_object()) continue;
    Json& section = root.edit(sections[i]);
    // The loop runs over a copy because it adds and removes members of the section itself.
    const Json before = section;
    for (const auto& [key, value] : before.members()) {
      // Removing skips keys without the prefix, and adding skips keys that already have it, so a
      // second restore changes nothing. With the prefix "cur_", "cur_gold" becomes "gold" on the
      // way out and "cur_gold" again on the way back.
      if (key.starts_with(prefix) == add) continue;
      const std::string renamed = add ? prefix + key : key.substr(prefix.size());
      if (!section.has(renamed)) section.set(renamed, value).remove(key);
    }
  }
}

void convert_done_to_ids(Json& root, std::string_view section, std::string_view kind,
                         std::string (*id_of)(std::string_view)) {
  // A save without the section, or whose `done` is no array, passes without a message.
  if (!root[section]["done"].is_array()) return;
  for (Json& entry : root.edit(section).edit("done").edit_elements()) {
    // An empty id means that the mapping has no match. The entry is then logged and the loop goes
    // on, so one unknown quest does not stop the others.
    if (std::string id = id_of(entry.as_string()); !id.empty()) {
      entry = std::move(id);
    } else {
      engine::log_warning(fmt::format("[QuestSaveConverter] {} key not found: {}", kind, entry.as_string()));
    }
  }
}

// Lets "$.quest.done[0]" and "quest.done[0]" pass the same tests. ConvertToken builds its paths
// without the "$.".
std::string_view without_root(std::string_view path) { return path.substr(path.starts_with("$.") ? 2 : 0); }
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void ServerConverter::SaveDataConverter(Json& recordData, const Names& targetObjectKeys, const Names& removePrefixes) {
  ConvertSaveNameJson(recordData, targetObjectKeys, removePrefixes);
  QuestConverter::ConvertQuestKey(recordData);
  QuestConverter::ConvertQuestGroupKey(recordData);
  // These names count at any depth, wherever they stand in the save: {"lv":"5"} becomes {"lv":5}.
  ConvertPropertiesToInt(recordData, {"lv", "rank", "rod_lv", "num"});
  ConvertStringsToInt(recordData);
}

std::string ServerConverter::LoadDataConverter(std::string_view strPlayerData, const Names& targetObjectKeys,
                                               const Names& removePrefixes) {
  Json save = json_object(strPlayerData);
  RestoreSaveNameJson(save, targetObjectKeys, removePrefixes);
  QuestConverter::ConvertQuestId(save);
  QuestConverter::ConvertQuestGroupId(save);
  return save.compact_text();
}

void ServerConverter::ConvertSaveNameJson(Json& rootObj, const Names& targetObjectKeys, const Names& removePrefixes) {
  rename_keys(rootObj, targetObjectKeys, removePrefixes, false);
}

void ServerConverter::RestoreSaveNameJson(Json& rootObj, const Names& targetObjectKeys, const Names& addPrefixes) {
  rename_keys(rootObj, targetObjectKeys, addPrefixes, true);
}

void ServerConverter::ConvertPropertiesToInt(Json& root, const Names& propertyNames) {
  // The count serves as a yes or no, and the name has to match in full.
  ConvertToken(root, "",
               [&](std::string_view, std::string_view name) { return std::ranges::count(propertyNames, name); });
}

void ServerConverter::ConvertStringsToInt(Json& root) {
  ConvertToken(root, "", [](std::string_view path, std::string_view name) {
    return name.empty() ? ShouldConvertArrayItemToInt(path) : ShouldConvertToInt(path, name);
  });
}

// The starts are compared as plain text, so "mastery" covers everything below that section. A yes
// only means that the conversion is tried: text that is no number stays text.
bool ServerConverter::ShouldConvertToInt(std::string_view path, std::string_view name) {
  path = without_root(path);
  for (const char* start : {"fish.base", "fish.parallel", "skin_rank", "mastery", "dimension"}) {
    if (path.starts_with(start)) return true;
  }
  return name == "s" && contains(path, "inven.item[");
}

bool ServerConverter::ShouldConvertArrayItemToInt(std::string_view path) {
  path = without_root(path);
  // The open bracket limits this to the entries: "quest.done[0]" passes, "quest.done" does not.
  if (path.starts_with("quest.done[") || path.starts_with("quest_group.done[")) return true;
  return contains(path, "dimension.clear_info") && (path.ends_with(".difficulty") || path.ends_with(".clear_count"));
}

// Changes the token only if it is text that parses as an int. Numbers, objects and other text stay
// as they are and give false.
bool ServerConverter::TryConvertJTokenToInt(Json& token) {
  const std::optional<int> number = token.is_text() ? engine::parse_int(token.as_string()) : std::nullopt;
  if (number) token = *number;
  return number.has_value();
}

void QuestConverter::ConvertQuestKey(Json& root) {
  convert_done_to_ids(root, "quest", "Quest", QuestMappingManager::GetQuestId);
}

void QuestConverter::ConvertQuestGroupKey(Json& root) {
  convert_done_to_ids(root, "quest_group", "QuestGroup", QuestMappingManager::GetQuestGroupId);
}

void QuestConverter::ConvertQuestId(Json& root) {
  // A save without the section is skipped quietly. Once the section exists, ConvertDone_IdToKey
  // expects a `done` array in it and logs an error otherwise.
  if (root.has("quest")) ConvertDone_IdToKey(root.edit("quest"), QuestMappingManager::GetQuestKeyById);
}

void QuestConverter::ConvertQuestGroupId(Json& root) {
  if (root.has("quest_group")) ConvertDone_IdToKey(root.edit("quest_group"), QuestMappingManager::GetQuestGroupKeyById);
}

void QuestConverter::ConvertDone_IdToKey(Json& questRoot, std::string (*idToKeyFunc)(std::string_view)) {
  if (!questRoot["done"].is_array()) return engine::log_error("[QuestSaveConverter] \"done\" is not an array");
  for (Json& entry : questRoot.edit("done").edit_elements()) {
    const std::string key = idToKeyFunc(entry.as_string());
    entry = key.empty() ? entry.as_string() : key;
  }
}

}  // namespace reeflark
