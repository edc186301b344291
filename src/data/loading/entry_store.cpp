/*
 * Builds all design entries from the content folders in two passes. The first creates an object
 * for each named member, with its class chosen by folder and name prefix, and registers it by
 * name. The second fills the fields, when every entry that a field may refer to already exists.
 * Errors are rethrown with the place they came from.
 */
#include "data/loading/entry_store.h"

#include <fmt/core.h>

#include "core/listed_documents.h"
#include "data/data_craft.h"
#include "data/data_currency.h"
#include "data/data_cutscene.h"
#include "data/data_enhance.h"
#include "data/data_events.h"
#include "data/data_farm.h"
#include "data/data_fish.h"
#include "data/data_hidden.h"
#include "data/data_item.h"
#include "data/data_mastery.h"
#include "data/data_npc.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "data/data_record.h"
#include "data/data_relic.h"
#include "data/data_skill.h"
#include "data/data_skin.h"
#include "data/data_tutorial.h"
#include "data/loading/entry_reader.h"

namespace reeflark {
namespace {

// This member holds shared fields and is skipped when entries are made, so no entry can have this
// name.
constexpr std::string_view kDefaults = "defaults";

// The start of an entry's name chooses its class.
struct Kind {
  std::string_view prefix;
  std::unique_ptr<data_element> (*make)();
};

template <class T>
Kind kind(std::string_view prefix) {
  // The lambda captures nothing, which lets it convert to the plain function pointer in Kind.
  return {prefix, []() -> std::unique_ptr<data_element> { return std::make_unique<T>(); }};
}

struct Table {
  std::string_view folder;
  std::vector<Kind> kinds;  // the first that fits wins, so the plainest comes last
};

// A new entry class needs a row here, or a kind in an existing row. "place_harbor_x" also starts
// with "place_", so listing the general prefix first would create the wrong class.
std::vector<Table> tables() {
  return {
      {"SO/currency", {kind<data_currency_element>("cur_")}},
      {"SO/skill", {kind<data_skill_element>("skill_")}},
      {"SO/record", {kind<data_record_element>("record_")}},
      {"SO/place",
       {kind<data_place_element_field>("place_field_"), kind<data_place_element_harbor>("place_harbor_"),
        kind<data_place_element_special>("place_special_"), kind<data_place_element>("place_")}},
      {"SO/fish", {kind<data_fish_infinite_element>("fish_infinite_"), kind<data_fish_element>("fish_")}},
      {"SO/item", {kind<data_item_element>("item_")}},
      {"SO/tutorial", {kind<data_tutorial_element>("tutorial_")}},
      {"SO/mastery", {kind<data_mastery_element>("mastery_")}},
      {"SO/quest", {kind<data_quest_element>("quest_")}},
      {"SO/quest_group", {kind<data_quest_group_element>("questgroup_")}},
      {"SO/npc", {kind<data_npc_element>("npc_")}},
      {"SO/hidden", {kind<data_hidden_group>("hidden_group_"), kind<data_hidden_element>("hidden_")}},
      {"SO/craft",
       {kind<data_craft_element_special>("craft_special_"), kind<data_craft_element_farm>("craft_farm_"),
        kind<data_craft_element>("craft_")}},
      {"SO/farm", {kind<data_farm_element>("farm_")}},
      {"SO/cutscene", {kind<data_cutscene_element>("cutscene_")}},
      {"SO/events", {kind<data_events_element>("events_")}},
      {"SO/relic", {kind<data_relic_element>("relic_")}},
      {"SO/enhance", {kind<data_enhance_element>("enhance_")}},
      {"SO/skin", {kind<data_skin_element>("skin_")}},
  };
}

std::unique_ptr<data_element> make_entry(const Table& table, const std::string& file, const std::string& name) {
  const auto fits = std::ranges::find_if(table.kinds, [&](const Kind& kind) { return name.starts_with(kind.prefix); });
  if (fits == table.kinds.end()) {
    // Names the last prefix because it is the most general one of the table.
    throw engine::ContentError(fmt::format("{}.json: {}", file, name),
                               fmt::format("names in this table start with \"{}\"", table.kinds.back().prefix));
  }
  std::unique_ptr<data_element> entry = fits->make();
  // Set before any field is read, since read_fields() of some classes derives values from the
  // name, such as a skill's icon or a skin's slot.
  entry->name = name;
  entry->file = file;
  return entry;
}

void read_entry(data_element& entry, const engine::Json& document) {
  try {
    entry_reader fields(document[entry.name], document[kDefaults]);
    entry.read_fields(fields);
    // Must follow read_fields(), because it rejects every field that has not been asked for by
    // then.
    fields.finish();
  } catch (const engine::ContentError& error) {
    throw engine::ContentError(entry.origin(), error.what());
  }
}

}  // namespace

void entry_store::load() {
  // Runs parallel to entries_: the document at index i belongs to the entry at index i. This holds
  // only if entries_ is empty at the start, so load() is meant for one call. The shared pointers
  // also keep the documents alive until the second pass.
  std::vector<std::shared_ptr<const engine::Json>> documents;  // one for each entry
  for (const Table& table : tables()) {
    for (const std::string& file : listed_documents(table.folder)) {
      const std::shared_ptr<const engine::Json> document = engine::content().document(file);
      for (const auto& member : document->members()) {
        if (member.key == kDefaults) continue;
        // The index stores a raw pointer to the entry. It stays valid when entries_ grows, since
        // only the owning pointers move and not the objects.
        by_name_.add(entries_.emplace_back(make_entry(table, file, member.key)).get());
        documents.push_back(document);
      }
    }
  }
  // Starts only after the loop above has finished: an entry may name another from a later table or
  // one that names it back. During this pass a referenced entry can be found, but its own fields
  // may still be unread.
  for (size_t i = 0; i < entries_.size(); ++i) read_entry(*entries_[i], *documents[i]);
}

}  // namespace reeflark
