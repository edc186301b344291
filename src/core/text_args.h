#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace reeflark {

// One value for a placeholder of a localised text.
struct TextArg {
  TextArg(int number) : value(int64_t{number}) {}
  TextArg(int64_t number) : value(number) {}
  TextArg(float number) : value(number) {}
  TextArg(double number) : value(number) {}
  TextArg(std::string text) : value(std::move(text)) {}
  TextArg(std::string_view text) : value(std::string(text)) {}
  TextArg(const char* text) : value(std::string(text)) {}

  std::variant<int64_t, float, double, std::string> value;
};

using TextArgs = std::vector<TextArg>;

// Fills "{0}" and "{1:D2}". Formats: Dn, Fn, Nn, Pn, and patterns of "0", "#", ",", "." and "%" such as "0.##".
// "{{" and "}}" are braces. A placeholder without an argument stays as written.
std::string format_text(std::string_view pattern, const TextArgs& args);

}  // namespace reeflark
