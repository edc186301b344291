#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace reeflark::playtest {

// Every string that the sources and the content hold, each with the first file that holds it.
// The texts themselves and the rules that list required names do not count: naming is not using.
class Mentions {
 public:
  using Strings = std::map<std::string, std::string, std::less<>>;

  explicit Mentions(const std::filesystem::path& project);

  Strings in_code;
  Strings in_content;
  Strings text_codes;                        // those that stand where the interface takes the code of a text
  Strings sprite_names;                      // those that stand where it takes a sprite
  std::set<std::string, std::less<>> words;  // the identifiers of the sources, such as members of enumerations
  std::set<std::string, std::less<>> bases;  // the documents that others extend

  bool anywhere(std::string_view text) const { return in_code.contains(text) || in_content.contains(text); }

 private:
  void scan_source(std::string_view source, const std::string& file);
  void note_literal(const std::string& literal, std::string_view callee, int argument, const std::string& file);
  void scan_document(const engine::Json& json, std::string_view key, const std::string& file);
};

}  // namespace reeflark::playtest
