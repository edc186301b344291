/*
 * Writes a tree recursively into one string. The save form and the compact form share the same
 * walk and differ only in a table of separators, brackets and quoting. Real numbers are turned
 * into text here as well, when a node is made from one.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/json/json.h"

namespace engine {
namespace {

struct TextForm {
  std::string_view separator;
  std::string_view array_start;
  std::string_view array_end;
  bool quotes_every_scalar;
};

constexpr TextForm kSaveForm{", ", "[ ", " ]", true};
constexpr TextForm kCompactForm{",", "[", "]", false};

void write_quoted(std::string_view text, std::string& out) {
  out += '"';
  for (const char letter : text) {
    switch (letter) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        // Compared as unsigned, or the bytes of UTF-8 beyond ASCII would look negative where char
        // is signed and be escaped. They pass through unchanged.
        if (static_cast<unsigned char>(letter) < ' ') {
          out += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
          out += letter;
        }
    }
  }
  out += '"';
}

void write(const Json& json, const TextForm& form, std::string& out) {
  std::string_view separator;
  if (json.is_object()) {
    out += '{';
    for (const auto& [key, value] : json.members()) {
      // Skipped before the separator is taken, so an absent member leaves no stray comma.
      if (value.kind() == Json::Kind::absent) continue;
      // The first exchange yields the empty text and stores the real separator for the items after
      // it.
      out += std::exchange(separator, form.separator);
      write_quoted(key, out);
      out += ':';
      write(value, form, out);
    }
    out += '}';
  } else if (json.is_array()) {
    out += form.array_start;
    for (const Json& element : json.elements()) {
      out += std::exchange(separator, form.separator);
      write(element, form, out);
    }
    out += form.array_end;
  } else if (!json.exists()) {
    // Null stays bare in the save form too. An absent element of an array is also written as null,
    // which keeps the later indices in place.
    out += "null";
  } else if (json.is_text() || form.quotes_every_scalar) {
    write_quoted(json.as_string(), out);
  } else {
    out += json.as_string();
  }
}

std::string text_of(const Json& json, const TextForm& form) {
  std::string out;
  write(json, form, out);
  return out;
}

// Rounds to the given number of significant digits and turns to an exponent when the number needs
// more before the point: with 7 digits, 12345678 becomes "1.234568E+07".
std::string general_form(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Minus zero is written as "0" too.
  if (value == 0) return "0";
  // The longest result at 15 digits takes 22 characters: sign, digits, point and "e-308".
  char buffer[32];
  char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, digits).ptr;
  std::replace(buffer, end, 'e', 'E');
  return {buffer, end};
}

}  // namespace

std::string Json::save_text() const { return text_of(*this, kSaveForm); }
std::string Json::compact_text() const { return text_of(*this, kCompactForm); }

std::string number_text(float value) { return general_form(value, 7); }
std::string number_text(double value) { return general_form(value, 15); }

}  // namespace engine
