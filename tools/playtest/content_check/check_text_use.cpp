/*
 * Compares the texts that the game needs with the texts that the language documents define, in
 * both directions. It first gathers the needed codes from the entries, the turrets, the fish types
 * and the scanned strings, and reports those that have no text. It then goes through the language
 * documents and reports a code that is neither needed, nor mentioned as it stands, nor possible to
 * compose from a literal with a hole in it. Last, it looks at the lines of each NPC. The patterns
 * for composed codes are views into the strings of the `Mentions`, which therefore must outlive
 * them and stay unchanged.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/language_table.h"
#include "core/string_format.h"
#include "data/data.h"
#include "data/data_craft.h"
#include "data/data_currency.h"
#include "data/data_cutscene.h"
#include "data/data_enhance.h"
#include "data/data_farm.h"
#include "data/data_fish.h"
#include "data/data_hidden.h"
#include "data/data_mastery.h"
#include "data/data_npc.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "data/data_relic.h"
#include "data/data_setting.h"
#include "data/data_skill.h"
#include "data/data_skin.h"
#include "data/data_tutorial.h"
#include "data/loading/entry_store.h"
#include "engine/content/content_store.h"
#include "playtest/content_check/checks.h"
#include "playtest/content_check/text_form.h"

namespace reeflark::playtest {
namespace {

using Codes = std::vector<std::string>;

template <class... Kinds>
bool is_any(const data_element& entry) {
  return (entry.as<Kinds>() || ...);
}

// Counts from zero with three digits: "info_x" and 2 give "info_x_000" and "info_x_001". A count
// of zero gives no codes.
Codes numbered(std::string_view stem, int count) {
  Codes codes;
  for (int i = 0; i < count; ++i) codes.push_back(fmt::format("{}_{:03}", stem, i));
  return codes;
}

// Each child of the prefab's root counts as a page. A tutorial without a prefab document has none,
// so it needs no page texts.
int page_count(const data_tutorial_element& tutorial) {
  if (!engine::content().has_document(tutorial.prefab())) return 0;
  return (*engine::content().document(tutorial.prefab()))["children"].size();
}

// Besides its name.
Codes details_of(const data_element& entry) {
  const std::string info = "info_" + entry.name;
  if (const auto* currency = entry.as<data_currency_element>()) return {"alert_max_" + currency->name_withoutPrefix()};
  if (const auto* mastery = entry.as<data_mastery_element>()) {
    // A series needs a text for each level, numbered from 000 to lv_max() - 1; another mastery has
    // a single one.
    return mastery->isSeriesLevel ? numbered(info, mastery->lv_max()) : Codes{info};
  }
  if (const auto* place = entry.as<data_place_element>()) return place->upgradable_place ? Codes{info} : Codes{};
  if (const auto* npc = entry.as<data_npc_element>()) return npc->dialogue_id_list();
  if (const auto* tutorial = entry.as<data_tutorial_element>()) {
    // A tutorial of two pages in group 3 needs its name with _000 and _001, and
    // "tutorialgroup_03". Tutorials of the same group ask for the same group text, which the map
    // of needed texts merges.
    Codes codes = numbered(entry.name, page_count(*tutorial));
    codes.push_back(fmt::format("tutorialgroup_{:02}", tutorial->group));
    return codes;
  }
  const bool has_info = is_any<data_fish_element, data_quest_element, data_skin_element, data_relic_element,
                               data_skill_element, data_enhance_element, data_craft_element_farm>(entry);
  return has_info ? Codes{info} : Codes{};
}

Codes texts_of(const data_element& entry) {
  // This comes before the details because such an entry needs neither its plain name nor an
  // "info_" text.
  if (entry.as<data_craft_element_special>()) return {"stat_" + entry.name};
  if (is_any<data_hidden_element, data_hidden_group, data_farm_element, data_cutscene_element>(entry)) return {};
  Codes codes = details_of(entry);
  codes.push_back(entry.name);
  return codes;
}

// Each code that must have a text, with what needs it.
Mentions::Strings needed_texts(const Mentions& mentions) {
  Mentions::Strings needed;
  for (const data_element* entry : data::ins->entries().all<data_element>()) {
    // The first entry to ask for a code stays as its user, since emplace leaves an existing key
    // alone; a missing text is thus reported once, however many entries share it.
    for (const std::string& code : texts_of(*entry)) needed.emplace(code, entry->origin());
  }
  for (const data_setting_turret& turret : data::ins->setting->turret) {
    needed.emplace(fmt::format("turret_{}", turret.no()), "SO/setting.json");
  }
  for (const std::string_view type : engine::enum_names<data_fish::Type>) {
    needed.emplace(fmt::format("task_fish_{}", type), "SO/quest");
  }
  for (const auto& [code, file] : mentions.text_codes) {
    // A piece such as "tip_" is no code yet, so it cannot be looked up; it serves as a pattern in
    // `ComposedCodes` instead.
    if (is_whole_name(code)) needed.emplace(code, file);
  }
  for (const auto& [code, file] : mentions.in_code) {
    // A literal in the sources may be anything, so it counts as a needed text just when its prefix
    // says so. This catches codes that reach the interface through a variable, not as a direct
    // argument.
    if (is_whole_name(code) && (code.starts_with("alert_") || code.starts_with("warning_"))) needed.emplace(code, file);
  }
  return needed;
}

// Those of the entries are all known, so one that is left over from a removed entry must not pass as composed.
bool is_of_an_entry(std::string_view code) {
  constexpr size_t kDigitsOfAName = 3;
  if (code.starts_with("info_")) code.remove_prefix(std::string_view("info_").size());
  // Counts the digits at the end: "quest_012" has 9 characters and its last other character at 5,
  // so 9 - 5 - 1 = 3. "skin_1" gives 1 and is not taken for the code of an entry.
  const bool is_numbered = code.size() - code.find_last_not_of("0123456789") - 1 == kDigitsOfAName;
  return is_numbered && std::ranges::any_of(std::array{"fish_", "place_", "quest_", "skin_", "tutorial_"},
                                            [code](std::string_view prefix) { return code.starts_with(prefix); });
}

// The codes that are put together while the game runs, as from "alert_{}_noauto", "tip_" + n or code + "_info".
class ComposedCodes {
 public:
  // Literals of the sources and of the content can both supply patterns, so a prefix in a document
  // works like one in the code.
  explicit ComposedCodes(const Mentions& mentions) : mentions_(mentions) {
    for (const auto& [literal, file] : mentions.in_code) learn(literal);
    for (const auto& [literal, file] : mentions.in_content) learn(literal);
  }

  bool contains(std::string_view code) const {
    return std::ranges::any_of(patterns_, [&](const Pattern& pattern) {
      // The code must be longer than both ends together. This leaves at least one character for
      // the hole and keeps the two ends from overlapping in a short code.
      const size_t fixed = pattern.start.size() + pattern.end.size();
      return code.size() > fixed && code.starts_with(pattern.start) && code.ends_with(pattern.end) &&
             can_fill(code.substr(pattern.start.size(), code.size() - fixed));
    });
  }

 private:
  struct Pattern {
    std::string_view start;
    std::string_view end;
  };

  // "alert_{}_noauto" gives the start "alert_" and the end "_noauto". Without a brace both views
  // are the whole literal, so "tip_" serves as a start and "_info" as an end. A lone "_" is
  // refused, as it would fit far too many codes.
  void learn(std::string_view literal) {
    const std::string_view start = literal.substr(0, literal.find_first_of("{$"));
    const std::string_view end = literal.substr(literal.rfind('}') + 1);
    const bool opens = start.size() > 1 && start.ends_with('_');
    const bool closes = end.size() > 1 && end.starts_with('_');
    if (opens || closes) patterns_.push_back({opens ? start : "", closes ? end : ""});
  }

  // A hole takes a number, the member of an enumeration, or another string.
  bool can_fill(std::string_view hole) const {
    // The last test calls `contains` again: in "alert_tip_3_noauto" the hole is "tip_3", which the
    // pattern "tip_" accepts with the hole "3". The recursion ends because a pattern has at least
    // one end of two or more characters, so each hole is shorter than the code around it.
    return hole.find_first_not_of("0123456789_") == std::string_view::npos || mentions_.words.contains(hole) ||
           mentions_.anywhere(hole) || contains(hole);
  }

  const Mentions& mentions_;
  std::vector<Pattern> patterns_;
};

}  // namespace

void check_text_use(const Mentions& mentions, ContentProblems& problems) {
  const Mentions::Strings needed = needed_texts(mentions);
  for (const auto& [code, user] : needed)
    problems.require(stringFormat::lang_json().has(code), user, "no text " + code);

  // Built once for all documents, since it goes through all scanned literals.
  const ComposedCodes composed(mentions);
  for (const std::string& file : engine::content().list("Res/text/language")) {
    const std::shared_ptr<const engine::Json> document = engine::content().document(file);
    for (const auto& [code, texts] : document->members()) {
      // A literal such as "quest_" would let any numbered quest pass as composed, so the code of
      // an entry has to be needed or mentioned in full.
      problems.require(
          needed.contains(code) || mentions.anywhere(code) || (!is_of_an_entry(code) && composed.contains(code)),
          fmt::format("{}.json: {}", file, code), "nothing uses this text");
    }
  }

  for (const data_npc_element* npc : data::ins->npc->list) {
    problems.require(!npc->get_dialogues_by_rank(0).empty(), *npc, "it has nothing to say at rank 0");
    for (const std::string_view code : stringFormat::lang_json().codes()) {
      // The underscore keeps an NPC from claiming the lines of another whose name merely begins
      // with the same letters.
      if (!code.starts_with(npc->name + '_')) continue;
      const auto parts = data_npc_element::parse_rank_and_index(code, npc->name);
      // The rank is written out again and compared with the first part of the code. As
      // std::to_string adds no leading zeros, a first part of "01" cannot match. Testing `parts`
      // first keeps an unparsable code from being dereferenced.
      problems.require(parts && std::to_string(data_npc_element::parse_rank(code, npc->name)) == parts->front(), *npc,
                       std::string(code) + " starts like one of its lines, but is none");
    }
  }
}

}  // namespace reeflark::playtest
