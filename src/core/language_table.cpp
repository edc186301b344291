/*
 * Loads the texts of every listed language file into one long string and answers lookups by code
 * and language. For each code the table keeps an offset and a size per language, and lookups
 * return views into that string. The stringFormat functions sit on top: they pick the language,
 * fill in arguments and mark codes that have no text.
 */
#include "core/language_table.h"

#include <fmt/format.h>

#include "core/addon_setting.h"
#include "core/listed_documents.h"
#include "core/string_format.h"
#include "engine/base/enum_names.h"
#include "engine/content/content_store.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"

namespace reeflark {
namespace {

constexpr std::string_view kFolder = "Res/text/language";

const LanguageTable& table() { return engine::service<LanguageTable>(); }

}  // namespace

LanguageTable::LanguageTable() {
  // The order of the list matters: where two files give the same code, the earlier one wins.
  for (const std::string& path : listed_documents(kFolder)) add_file(path + ".json");
  if (spans_.empty()) throw engine::ContentError(kFolder, "there are no texts");
  characters_.shrink_to_fit();
}

void LanguageTable::add_file(const std::string& file) {
  std::string error = "it is not an object";
  // A file that cannot be read becomes an empty text, which does not parse, so it ends in the same
  // exception as a malformed one.
  const std::optional<engine::Json> part = engine::Json::parse(engine::content().read(file).value_or(""), &error);
  if (!part || !part->is_object()) throw engine::ContentError(file, error);
  for (const auto& [code, texts] : part->members()) {
    // The first file to give a code keeps it.
    const auto [entry, added] = spans_.try_emplace(code);
    if (!added) continue;
    for (size_t lang = 0; lang < kLanguages; ++lang) {
      const std::string& text = texts[engine::enum_name(stringFormat::lang_type(lang))].as_string();
      // Offsets, not views, because characters_ may move as it grows. With 10 bytes held, a text
      // of 5 is stored as {10, 5} and the next one starts at 15.
      entry->second[lang] = {uint32_t(characters_.size()), uint32_t(text.size())};
      characters_ += text;
    }
  }
}

std::string_view LanguageTable::text(std::string_view code, stringFormat::lang_type lang) const {
  const auto found = spans_.find(code);
  // A language that a damaged setting names has no texts.
  if (found == spans_.end() || size_t(lang) >= kLanguages) return {};
  const Span span = found->second[size_t(lang)];
  return std::string_view(characters_).substr(span.offset, span.size);
}

// True even when the code's texts are empty. has_language is stricter: it needs a text in the
// current language.
bool LanguageTable::has(std::string_view code) const { return spans_.contains(code); }

std::vector<std::string_view> LanguageTable::codes() const {
  std::vector<std::string_view> codes;
  codes.reserve(spans_.size());
  for (const auto& entry : spans_) codes.emplace_back(entry.first);
  return codes;
}

std::string stringFormat::get_language(std::string_view code, const TextArgs& options) {
  return get_language(code, addon_setting::language(), options);
}

std::string stringFormat::get_language(std::string_view code, lang_type lang, const TextArgs& options) {
  const std::string_view text = table().text(code, lang);
  // Makes a gap visible on screen instead of leaving it blank: an unknown code fish shows as
  // fish:missing. An empty text counts as a gap too.
  if (text.empty()) return fmt::format("{}:missing", code);
  // Without arguments the text is returned as it stands, and any placeholders in it stay.
  return options.empty() ? std::string(text) : format_text(text, options);
}

bool stringFormat::has_language(std::string_view code) {
  return !table().text(code, addon_setting::language()).empty();
}

const LanguageTable& stringFormat::lang_json() { return table(); }

}  // namespace reeflark
