/*
 * Checks each text of the language documents in each language. `check_texts` walks the documents
 * and remembers where a code was first defined, and `check_text` judges one language of one text,
 * with the English as the measure for placeholders and for what is left untranslated. Tags,
 * sprites, styles and the letters of the font are checked for English too. Faults are added to the
 * shared list, so one text can bring several.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/string_format.h"
#include "engine/base/enum_names.h"
#include "engine/content/content_store.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"
#include "engine/widgets/sprites.h"
#include "playtest/content_check/checks.h"
#include "playtest/content_check/text_form.h"

namespace reeflark::playtest {
namespace {

using Language = stringFormat::lang_type;

// English has the font named "default"; the others have one named like their member of the
// enumeration.
const engine::Font& font_of(Language language) {
  return engine::load_font(
      fmt::format("Fonts & Materials/{}", language == Language::en ? "default" : engine::enum_name(language)));
}

bool is_lower(char letter) { return letter >= 'a' && letter <= 'z'; }
// The bytes of a multi-byte UTF-8 letter are neither, so they end a word just as a space does.
bool is_latin(char letter) { return is_lower(letter) || (letter >= 'A' && letter <= 'Z'); }

// Outside tags and placeholders. Names, which are capitalised, and abbreviations may stay as they are in a language
// that is written in other letters, but not a word of the English sentence.
bool has_an_english_word(std::string_view text) {
  // Shorter runs, such as the "x" in "x2", are too common as units or signs to prove anything.
  constexpr size_t kShortestWord = 3;
  size_t run = 0;
  bool lower = true;
  char closing = 0;
  // The added space ends a word that stands at the very end of the text, which would otherwise
  // never be judged.
  for (const char letter : std::string(text) + ' ') {
    if (closing) {
      // While `closing` is set, everything up to that mark is skipped, so the names in tags and
      // placeholders are not taken for English.
      closing = letter == closing ? 0 : closing;
    } else if (letter == '<' || letter == '{') {
      closing = letter == '<' ? '>' : '}';
      run = 0;
    } else if (is_latin(letter)) {
      // The first letter of a run sets `lower` afresh, and one capital then clears it for the rest
      // of the run. "Hello" therefore passes, while "the" is found.
      lower = (run == 0 || lower) && is_lower(letter);
      ++run;
    } else {
      if (run >= kShortestWord && lower) return true;
      run = 0;
      lower = true;
    }
  }
  return false;
}

// Names and abbreviations may stay as they are, but not a sentence.
bool is_left_in_english(const std::string& text, const std::string& english) {
  constexpr int kSpacesOfASentence = 2;
  const auto lower_case_word = [](char before, char letter) { return before == ' ' && is_lower(letter); };
  // "Go to X" counts as a sentence, with two spaces and a lower-case word after one of them,
  // though none of its words is long enough for the test below. "Coral Reef Farm" does not,
  // because each of its words is capitalised.
  const bool whole = text == english && std::ranges::count(text, ' ') >= kSpacesOfASentence &&
                     text.find('<') == std::string::npos &&
                     std::ranges::adjacent_find(text, lower_case_word) != text.end();
  return whole || has_an_english_word(text);
}

void check_text(const std::string& where, const engine::Json& texts, Language language, ContentProblems& problems) {
  const std::string& text = texts[engine::enum_name(language)].as_string();
  const std::string& english = texts["en"].as_string();
  const auto report = [&](std::string_view reason) {
    problems.add(where, fmt::format("{}: {}", engine::enum_name(language), reason));
  };

  // Stops here, as an empty text would also fail the comparison with any English text that has
  // placeholders.
  if (text.empty()) return report("the text is missing");
  if (placeholders_of(text) != placeholders_of(english)) report("its placeholders differ from the English");
  if (language != Language::en && is_left_in_english(text, english)) report("it is still in English");
  if (const std::optional<std::string> fault = tag_fault(text)) report(*fault);
  for (const std::string& sprite : tag_values(text, "sprite")) {
    // A name with a placeholder in it is completed while the game runs, so it cannot be looked up
    // here.
    if (is_whole_name(sprite) && !engine::sprites().exists(sprite)) report("no sprite " + sprite);
  }
  for (const std::string& style : tag_values(text, "style")) {
    if (is_whole_name(style) && !engine::find_text_style(style)) report("no style " + style);
  }
  const engine::Font& font = font_of(language);
  for (const char32_t letter : engine::decode_utf8(text)) {
    // A line break needs no glyph. The code point is printed in hexadecimal, at least four digits
    // wide, as in U+00E9, so that a letter which the terminal cannot show can still be identified.
    if (letter != '\n' && !font.has(letter)) report(fmt::format("its font lacks U+{:04X}", uint32_t{letter}));
  }
}

}  // namespace

void check_texts(ContentProblems& problems) {
  std::map<std::string, std::string> defined_in;
  for (const std::string& file : engine::content().list("Res/text/language")) {
    const std::shared_ptr<const engine::Json> document = engine::content().document(file);
    for (const auto& [code, texts] : document->members()) {
      const std::string where = fmt::format("{}.json: {}", file, code);
      // A second definition leaves the first in the map, so the report can name the earlier file.
      // Its texts are checked all the same.
      const auto [first, is_new] = defined_in.emplace(code, file);
      problems.require(is_new, where, "it is also defined in " + first->second);
      for (const Language language : engine::enum_values<Language>()) check_text(where, texts, language, problems);
    }
  }
}

}  // namespace reeflark::playtest
