/*
 * Collects the strings of the sources and content documents, so that the checks can tell what is
 * named somewhere. Sources go through a small scanner that follows brackets and commas, which
 * tells it the function and the argument that a literal is passed to; documents are walked with
 * the key of each value. A string is always noted in general, and also as a text code or sprite
 * name if its place says so, except for the name of an extended document, which is kept apart.
 */
#include "playtest/content_check/mentions.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/content/content_store.h"

namespace reeflark::playtest {
namespace {

using Argument = std::pair<std::string_view, int>;  // a function, and which of its arguments

// Arguments count from zero, so the text of `side_button` is its third. A function that newly
// takes a text code must be added here for its literals to be checked.
constexpr Argument kTakesText[] = {
    {"get_language", 0}, {"set_code", 0}, {"alert", 0},       {"refuse", 0},      {"caption", 0},
    {"Frame", 0},        {"page", 0},     {"text_button", 1}, {"side_button", 2},
};
constexpr Argument kTakesSprite[] = {
    {"get_quad", 0}, {"set_sprite", 0}, {"Frame", 1}, {"page", 1}, {"side_button", 1}, {"icon_button", 1},
};

bool is_word_letter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

std::string read_file(const std::filesystem::path& file) {
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

// The length may be npos: substr cuts it to what is left, so a search that finds nothing takes the
// rest.
std::string_view take(std::string_view& rest, size_t length) {
  const std::string_view taken = rest.substr(0, length);
  rest.remove_prefix(taken.size());
  return taken;
}

// `rest` starts at the opening quote.
std::string take_quoted(std::string_view& rest) {
  const char quote = take(rest, 1).front();
  std::string literal;
  while (!rest.empty() && rest.front() != quote) {
    // Drops the backslash and keeps what follows, so that an escaped quote does not end the
    // literal.
    if (rest.front() == '\\') take(rest, 1);
    literal += take(rest, 1);
  }
  take(rest, 1);
  return literal;
}

// `rest` starts at the R of R"end( ... )end".
std::string take_raw(std::string_view& rest) {
  // Taking up to the bracket gives R"end, and without its first two characters that is the
  // delimiter, so the closing mark becomes )end". Quotes and backslashes inside need no care.
  const std::string end = ')' + std::string(take(rest, rest.find('(')).substr(2)) + '"';
  std::string literal(take(rest, rest.find(end)).substr(1));
  take(rest, end.size());
  return literal;
}

}  // namespace

Mentions::Mentions(const std::filesystem::path& project) {
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"src", "content"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / folder)) files.push_back(entry);
  }
  // Directory iteration has no fixed order. Sorting makes the first file that holds a string,
  // which the reports name, the same on each run.
  std::ranges::sort(files);

  for (const std::filesystem::path& path : files) {
    const std::string file = path.lexically_relative(project).string();
    if (file.starts_with("content/Res/text/language/") || file.starts_with("src/data/rules/")) continue;
    if (path.extension() == ".cpp" || path.extension() == ".h") scan_source(read_file(path), file);
    if (path.extension() != ".json") continue;

    const std::string document_name = path.lexically_relative(project / "content").string();
    std::string error;
    const std::optional<engine::Json> document = engine::Json::parse(read_file(path), &error);
    if (!document) throw engine::ContentError(document_name, error);
    scan_document(*document, "", document_name);
  }
}

void Mentions::scan_source(std::string_view source, const std::string& file) {
  // The outermost element stands for code outside all brackets and is never popped, so back() is
  // always valid.
  std::vector<Argument> open{{}};  // the brackets that enclose this point
  std::string_view word;
  while (!source.empty()) {
    if (source.starts_with("//") || source.starts_with("#include")) {
      take(source, source.find('\n'));
    } else if (source.starts_with("R\"") || source.front() == '"') {
      const std::string literal = source.front() == '"' ? take_quoted(source) : take_raw(source);
      note_literal(literal, open.back().first, open.back().second, file);
    } else if (source.front() == '\'') {
      // Character literals are consumed whole; otherwise a '"' or '(' in one would open a string
      // or a bracket.
      take_quoted(source);
    } else if (is_word_letter(source.front())) {
      // A number may hold apostrophes.
      const bool is_number = std::isdigit(static_cast<unsigned char>(source.front()));
      const auto* end =
          std::ranges::find_if_not(source, [&](char c) { return is_word_letter(c) || (is_number && c == '\''); });
      word = take(source, end - source.begin());
      words.emplace(word);
    } else {
      const char mark = take(source, 1).front();
      // In side_button(a, {1, 2}, "x") the brace opens a level of its own, so its comma does not
      // count for the call, and "x" is argument 2. Braces and square brackets get no function
      // name.
      if (mark == '(' || mark == '{' || mark == '[') open.emplace_back(mark == '(' ? word : "", 0);
      if ((mark == ')' || mark == '}' || mark == ']') && open.size() > 1) open.pop_back();
      if (mark == ',') ++open.back().second;
      // Any other character, even a space, parts a word from a later bracket, so "if (" is not
      // taken for a call.
      word = {};
    }
  }
}

void Mentions::note_literal(const std::string& literal, std::string_view callee, int argument,
                            const std::string& file) {
  if (literal.empty()) return;
  in_code.emplace(literal, file);
  // Without a dot, rfind gives npos, and adding 1 wraps it to 0, so the whole literal is inserted.
  words.insert(literal.substr(literal.rfind('.') + 1));  // of a dotted name, such as a permission's
  if (std::ranges::count(kTakesText, Argument(callee, argument)) > 0) text_codes.emplace(literal, file);
  if (std::ranges::count(kTakesSprite, Argument(callee, argument)) > 0) sprite_names.emplace(literal, file);
}

void Mentions::scan_document(const engine::Json& json, std::string_view key, const std::string& file) {
  for (const auto& member : json.members()) scan_document(member.value, member.key, file);
  // Elements inherit the key of their array, so each string in a list under "code" counts as a
  // text code.
  for (const engine::Json& element : json.elements()) scan_document(element, key, file);
  const std::string& text = json.as_string();
  if (!json.is_text() || text.empty()) return;

  // Returns before the string is noted as content, since extending a document is not a use of a
  // text or a sprite of that name.
  if (key == "extends") {
    bases.insert(text);
    return;
  }
  in_content.emplace(text, file);
  if (key == "code" || key == "line") text_codes.emplace(text, file);
  if (key == "sprite") sprite_names.emplace(text, file);
}

}  // namespace reeflark::playtest
