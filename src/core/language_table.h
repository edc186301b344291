// The localised texts: every file of content/Res/text/language/, each mapping codes to their five texts.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/string_format.h"

namespace reeflark {

class LanguageTable {
 public:
  // Throws ContentError for a file that is missing or is not an object of codes.
  LanguageTable();

  // Empty when the code has no text in that language.
  std::string_view text(std::string_view code, stringFormat::lang_type lang) const;
  // Whether any file gives the code, even with no texts.
  bool has(std::string_view code) const;
  // In code order.
  std::vector<std::string_view> codes() const;

 private:
  struct Span {
    uint32_t offset = 0, size = 0;
  };
  static constexpr size_t kLanguages = size_t(stringFormat::lang_type::tw) + 1;

  void add_file(const std::string& file);

  // Held as one run of characters rather than as the parsed files: these are the game's largest table, and a parsed
  // document takes several times the room of its text.
  std::string characters_;
  std::map<std::string, std::array<Span, kLanguages>, std::less<>> spans_;
};

}  // namespace reeflark
