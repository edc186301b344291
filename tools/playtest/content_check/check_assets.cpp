/*
 * Checks that names used by the data, the code and the documents lead to something that exists, be
 * it a sprite, text style, sound, document or entry. check_assets() passes one AssetCheck over the
 * fields of the entries and then over the loose strings gathered in Mentions, and every finding
 * lands in the same ContentProblems. It also compares folders with their listing, looks for
 * entries that share a name, and checks the id tables of quests and quest groups. The game data
 * must be loaded first, since entries are read through data::ins.
 */
#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "data/data.h"
#include "data/data_craft.h"
#include "data/data_currency.h"
#include "data/data_cutscene.h"
#include "data/data_enhance.h"
#include "data/data_events.h"
#include "data/data_farm.h"
#include "data/data_fish.h"
#include "data/data_item.h"
#include "data/data_mastery.h"
#include "data/data_npc.h"
#include "data/data_place.h"
#include "data/data_quest.h"
#include "data/data_relic.h"
#include "data/data_skill.h"
#include "data/data_skin.h"
#include "data/data_tutorial.h"
#include "data/loading/entry_store.h"
#include "data/mapping/csv_mapping_loader.h"
#include "engine/audio/audio_clip.h"
#include "engine/host/paths.h"
#include "engine/text/markup.h"
#include "engine/widgets/sprites.h"
#include "playtest/content_check/checks.h"
#include "playtest/content_check/text_form.h"

namespace reeflark::playtest {
namespace {

// Each check takes the user of a name first, so that a report points at the place to mend and not
// only at what is missing. The object holds a reference, so the ContentProblems must outlive it.
class AssetCheck {
 public:
  explicit AssetCheck(ContentProblems& problems) : problems_(problems) {}

  void sprite(std::string_view user, const std::string& name) const {
    problems_.require(engine::sprites().exists(name), user, "no sprite " + name);
  }
  void style(std::string_view user, const std::string& name) const {
    problems_.require(engine::find_text_style(name).has_value(), user, "no text style " + name);
  }
  void sound(std::string_view user, const std::string& name) const {
    problems_.require(engine::find_audio_clip(name) != nullptr, user, "no sound " + name);
  }
  void document(std::string_view user, const std::string& path) const {
    problems_.require(engine::content().has_document(path), user, "no document " + path);
  }

  // Each path is a member or a member function of the entries of that kind.
  template <class Entry, class... Paths>
  void sprites_of(Paths... paths) const {
    // The fold makes one check for each path on each entry, so a fish with icon and icon_big is
    // checked twice. std::invoke reads a member and calls a member function alike.
    for (const Entry* entry : data::ins->entries().all<Entry>())
      (sprite(entry->origin(), std::invoke(paths, entry)), ...);
  }
  template <class Entry, class... Paths>
  void templates_of(Paths... paths) const {
    for (const Entry* entry : data::ins->entries().all<Entry>())
      (document(entry->origin(), std::invoke(paths, entry)), ...);
  }

  // A string whose beginning says what it names.
  void mention(const std::string& file, const std::string& text) const {
    // Tags are looked at even when the text around them is no whole name, as in a sentence with a
    // sprite in it. A value that is itself not whole is passed over, since it cannot be looked up.
    for (const std::string& name : tag_values(text, "sprite")) {
      if (is_whole_name(name)) sprite(file, name);
    }
    for (const std::string& name : tag_values(text, "style")) {
      if (is_whole_name(name)) style(file, name);
    }
    // From here on the text as a whole is taken for a name, and its prefix decides which lookup
    // applies. A text with none of these prefixes is not reported.
    if (!is_whole_name(text)) return;
    if (starts_with_any(text, {"sfx_", "bgm_", "ambient_"})) sound(file, text);
    // A path that exists on disk, as a file or a folder, is a valid mention without being a
    // sprite.
    if (text.starts_with("Icon/") && !is_file_or_folder(text)) sprite(file, text);
    if (starts_with_any(text, {"Prefab/", "Model/", "Res/", "SO/"}) && !is_file_or_folder(text)) document(file, text);
    // These prefixes belong to entries, so the text must be the full name of one.
    if (starts_with_any(text, {"cur_", "record_", "quest_main_", "quest_sub_", "place_field_"})) {
      problems_.require(find_entry(text) != nullptr, file, "no entry " + text);
    }
  }

 private:
  static bool starts_with_any(std::string_view text, std::initializer_list<std::string_view> starts) {
    return std::ranges::any_of(starts, [text](std::string_view start) { return text.starts_with(start); });
  }
  static bool is_file_or_folder(const std::string& path) {
    // One root that has the path is enough. The second test lets "Icon/a" stand for a file
    // "Icon/a.svg".
    return std::ranges::any_of(engine::content_roots("reeflark"), [&](const std::filesystem::path& root) {
      return exists(root / path) || exists(root / (path + ".svg"));
    });
  }

  ContentProblems& problems_;
};

void check_entries(const AssetCheck& check) {
  // A currency needs two sprites, one by its icon and one by its bare name; the same bare name
  // must also be a text style, which is checked further down.
  check.sprites_of<data_currency_element>(&data_currency_element::icon, &data_currency_element::name_withoutPrefix);
  check.sprites_of<data_item_element>(&data_item_element::icon);
  check.sprites_of<data_relic_element>(&data_relic_element::icon);
  check.sprites_of<data_mastery_element>(&data_mastery_element::icon);
  check.sprites_of<data_skill_element>(&data_skill_element::icon);
  check.sprites_of<data_enhance_element>(&data_enhance_element::icon);
  check.sprites_of<data_place_element>(&data_place_element::icon);
  check.sprites_of<data_fish_element>(&data_fish_element::icon, &data_fish_element::icon_big);
  check.sprites_of<data_npc_element>(&data_npc_element::icon_small, &data_npc_element::icon_big);
  check.sprites_of<data_skin_element>(&data_skin_element::icon);
  check.sprites_of<data_farm_element>(&data_farm_element::icon);
  check.sprites_of<data_tutorial_element>(&data_tutorial_element::icon);

  check.templates_of<data_place_element>(&data_place_element::prefab);
  check.templates_of<data_fish_element>(&data_fish_element::prefab);
  check.templates_of<data_skin_element>(&data_skin_element::prefab);
  check.templates_of<data_farm_element>(&data_farm_element::prefab);
  check.templates_of<data_cutscene_element>(&data_cutscene_element::prefab);
  check.templates_of<data_tutorial_element>(&data_tutorial_element::prefab);
  check.templates_of<data_events_element>(&data_events_element::prefab_button, &data_events_element::prefab_ui);

  for (const data_currency_element* currency : data::ins->currecny->dic) {
    check.style(currency->origin(), currency->name_withoutPrefix());
  }
  // The defaults are chosen by slot and belong to no entry, so the folder is named as their user.
  for (const data_farm::Type slot : engine::enum_values<data_farm::Type>()) {
    check.document("SO/farm", data_farm::prefab_default(slot));
  }
  for (const data_fish_element* fish : data::ins->fish->list) {
    // A fish without music of its own falls back to a clip named after its type, so that clip must
    // exist for each type that has such a fish.
    check.sound(fish->origin(),
                fish->bgm.empty() ? fmt::format("bgm_fish_fight_{}", engine::enum_name(fish->type)) : fish->bgm);
  }
}

template <class Entry>
void check_mapping(const std::string& path, const std::vector<const Entry*>& entries, ContentProblems& problems) {
  const KeyIdMapping mapping = CsvMappingLoader::LoadKeyIdMapping(path);
  // Ids 1, 2 and 2 for three keys leave three keys but only two ids, so unequal sizes give a
  // shared id away.
  problems.require(mapping.idToKey.size() == mapping.keyToId.size(), path + ".csv", "two keys share an id");
  // The table is keyed by the name without its prefix; a lookup by the full name would miss.
  for (const Entry* entry : entries) {
    problems.require(mapping.keyToId.contains(entry->name_withoutPrefix()), *entry,
                     "it has no line in " + path + ".csv");
  }
}

}  // namespace

// Start-up names a listed document that has gone missing, which only works for the documents that are listed.
void check_listing(ContentProblems& problems) {
  for (const auto& [folder, names] : engine::content().document("folders")->members()) {
    for (const std::string& path : engine::content().list(folder)) {
      // The listing holds bare names while the store gives whole paths, so the folder is put in
      // front before comparing: "a" under "Prefab/camera" matches "Prefab/camera/a". Only folders
      // that are keys of the listing are looked into.
      const bool listed = std::ranges::any_of(names.elements(), [&](const engine::Json& name) {
        return fmt::format("{}/{}", folder, name.as_string()) == path;
      });
      problems.require(listed, path + ".json", "folders.json does not list it, so its loss would go unnoticed");
    }
  }
}

void check_assets(const Mentions& mentions, ContentProblems& problems) {
  const AssetCheck check(problems);
  check_listing(problems);
  check_entries(check);
  // The text is the key and the file it was found in is the value, hence the swapped arguments.
  for (const auto& [text, file] : mentions.in_code) check.mention(file, text);
  for (const auto& [text, file] : mentions.in_content) check.mention(file, text);
  // These are known to name sprites, so they need no prefix to be checked.
  for (const auto& [name, file] : mentions.sprite_names) {
    if (is_whole_name(name)) check.sprite(file, name);
  }

  for (const data_element* entry : data::ins->entries().all<data_element>()) {
    // A lookup by name yields a single entry. If two share a name, the one that is not returned
    // fails this comparison, and the report names the file of the one that is.
    const data_element* first = find_entry(entry->name);
    problems.require(first == entry, *entry, "it is hidden by the entry of the same name in " + first->file);
  }
  check_mapping("SO/quest/quest_mapping", data::ins->quest->quest_list(), problems);
  check_mapping("SO/quest_group/questgroup_mapping", data::ins->quest->quest_group_list, problems);
}

}  // namespace reeflark::playtest
