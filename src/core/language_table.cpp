#include <fmt/format.h>

#include <unordered_map>

#include "core/addon_setting.h"
#include "core/listed_documents.h"
#include "core/string_format.h"
#include "engine/base/enum_names.h"
#include "engine/content/content_store.h"
#include "engine/scene/world.h"

namespace reeflark {
namespace {

constexpr std::string_view kFolder = "Res/text/language";

class LanguageTable {
 public:
  LanguageTable() {
    for (const std::string& path : listed_documents(kFolder)) add_file(path + ".json");
    if (texts_.empty()) throw engine::ContentError(kFolder, "there are no texts");
  }

  const engine::Json& json() const { return json_; }

  std::string_view text(std::string_view code, stringFormat::lang_type lang) const {
    const auto found = texts_.find(code);
    return found == texts_.end() ? std::string_view() : (*found->second)[engine::enum_name(lang)].as_string();
  }

 private:
  void add_file(const std::string& file) {
    std::string error = "it is not an object";
    std::optional<engine::Json> part = engine::Json::parse(engine::content().read(file).value_or(""), &error);
    if (!part || !part->is_object()) throw engine::ContentError(file, error);
    for (const auto& [code, texts] : part->members()) texts_.emplace(code, &texts);
    json_.edit_members().splice(json_.members().end(), part->edit_members());
  }

  engine::Json json_ = engine::Json::object();
  std::unordered_map<std::string_view, const engine::Json*> texts_;
};

const LanguageTable& table() { return engine::service<LanguageTable>(); }

}  // namespace

std::string stringFormat::get_language(std::string_view code, const TextArgs& options) {
  return get_language(code, addon_setting::language(), options);
}

std::string stringFormat::get_language(std::string_view code, lang_type lang, const TextArgs& options) {
  const std::string_view text = table().text(code, lang);
  if (text.empty()) return fmt::format("{}:missing", code);
  return options.empty() ? std::string(text) : format_text(text, options);
}

bool stringFormat::has_language(std::string_view code) {
  return !table().text(code, addon_setting::language()).empty();
}

const engine::Json& stringFormat::lang_json() { return table().json(); }

}  // namespace reeflark
