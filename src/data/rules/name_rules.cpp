/*
 * Checks that the entries which the code asks for by name are loaded, that each rank below
 * MAX_RANK has its field and boss fish and each skin slot a skin, and that names survive the
 * shortening used in saves. A miss is recorded as a problem and the check goes on. The world and
 * economy rules dereference such entries untested, so these rules have to hold before those run.
 */
#include <fmt/core.h>

#include "data/data.h"
#include "data/data_events.h"
#include "data/data_fish.h"
#include "data/data_place.h"
#include "data/data_setting.h"
#include "data/data_skin.h"
#include "data/loading/entry_store.h"
#include "data/rules/table_rules.h"

namespace reeflark {
namespace {

// An entry's full name is prefix plus short name; table serves only the path in the message. One
// table may take several rows with different prefixes, as record does.
struct NamesInCode {
  std::string_view table;
  std::string_view prefix;
  std::vector<std::string_view> short_names;
};

std::vector<NamesInCode> names_in_code() {
  return {
      {"currency",
       "cur_",
       {"gold", "gem", "diamond", "mana", "potion", "mastery", "amber", "essence", "trace", "dimension", "buff",
        "autosell", "vip"}},
      {"mastery",
       "mastery_",
       {"auto", "move", "chargepin", "inven", "inven_stack", "portal", "sonar", "skill_boost", "skill_auto",
        "rampage_max"}},
      {"skill", "skill_", {"fish", "speed", "haste"}},
      {"enhance", "enhance_", {"rod", "pet"}},
      {"relic", "relic_", {"000", "001", "002", "003", "004", "005"}},
      {"record", "record_", {"balloon", "item_sold", "skin_rank"}},
      {"record",
       "record_fish_",
       {"success", "success_auto", "fail", "nor_success", "rare_success", "boss_success", "hidden_success",
        "legend_success"}},
      {"record", "record_place_special_", {"000", "001", "002", "alchemy"}},
      {"place", "place_special_", {"000", "001", "002", "003", "alchemy", "portal"}},
      {"place", "place_monument_", {"dps", "exp", "gold", "critrate", "critdmg"}},
      {"place", "place_farm_", {"000"}},
      {"fish", "fish_", {"legend_mermaid", "legend_essence", "infinite_000"}},
      {"quest", "quest_", {"main_000", "sub_farm_000", "sub_legend_000"}},
      {"events", "events_", {"001", "002"}},
      {"npc", "npc_", {"default"}},
      {"tutorial",
       "tutorial_",
       {"start", "move", "inven", "mastery", "skinrank", "parallel", "events", "craft", "farm"}},
      {"tutorial", "tutorial_special_", {"000", "001", "002", "003", "alchemy"}},
      {"tutorial", "tutorial_help_", {"charge", "hard", "auto", "move"}},
  };
}

// The start of the name decides where to look, not the table given in the list: places and fish
// have their own containers, and the rest goes through find_entry.
bool is_loaded(const std::string& name) {
  if (name.starts_with("place_")) return data::ins->place->dic.contains(name);
  if (name.starts_with("fish_")) return data::ins->fish->dic.contains(name);
  return find_entry(name) != nullptr;
}

void require_entry(ContentProblems& problems, std::string_view table, const std::string& name) {
  if (!is_loaded(name)) problems.add(fmt::format("SO/{}: {}", table, name), "the game needs this entry");
}

// Saves hold names with every occurrence of the prefix removed, and loading puts one back.
bool survives_saving(std::string_view name) {
  // The prefix runs up to and including the first underscore, and the search from position 1 skips
  // its leading occurrence. So fish_boss_000 passes, while fish_big_fish_000 fails because fish_
  // occurs again. In a non-empty name without an underscore, npos + 1 wraps to 0, the empty prefix
  // is found at position 1, and the name is reported.
  const std::string_view prefix = name.substr(0, name.find('_') + 1);
  return name.find(prefix, 1) == std::string_view::npos;
}

}  // namespace

void check_names(ContentProblems& problems) {
  for (const auto& [table, prefix, short_names] : names_in_code()) {
    for (const std::string_view name : short_names) require_entry(problems, table, std::string(prefix).append(name));
  }
  // Ranks are padded to three digits, so rank 7 asks for place_field_007 and fish_boss_007.
  // MAX_RANK itself is not asked for.
  for (int rank = 0; rank < data_setting::MAX_RANK; ++rank) {
    require_entry(problems, "place", fmt::format("place_field_{:03}", rank));
    require_entry(problems, "fish", fmt::format("fish_boss_{:03}", rank));
  }
  for (const data_skin::Type slot : engine::enum_values<data_skin::Type>()) {
    if (!data::ins->skin->dic.contains(slot)) {
      problems.add(fmt::format("SO/skin: {}", engine::enum_name(slot)), "every slot needs a skin");
    }
  }
  for (const data_element* entry : data::ins->entries().all<data_element>()) {
    problems.require(survives_saving(entry->name), *entry, "a short name must not contain its own prefix");
  }
}

}  // namespace reeflark
