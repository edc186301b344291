/*
 * Fills the numbered places of a text pattern with arguments. format_text walks the pattern and
 * finds the places, write_argument turns an argument into text, and a number with a format goes
 * through parse_form and write_number. A place that cannot be filled stays in the text as written.
 */
#include "core/text_args.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/json/json.h"

namespace reeflark {
namespace {

struct NumberForm {
  int least_digits = 1;
  int least_decimals = 0;
  int most_decimals = 0;
  bool grouped = false;
  bool percent = false;
};

// The whole text must be a number from 0 to 99; empty text, a sign or trailing letters give
// nothing.
std::optional<int> small_number(std::string_view text) {
  constexpr int kLargest = 99;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool valid = error == std::errc() && end == text.data() + text.size() && number >= 0 && number <= kLargest;
  return valid ? std::optional(number) : std::nullopt;
}

// The format must not be empty. A known letter, in either case, takes a count after it: "D3" is at
// least three digits, and "F" alone has two decimals.
NumberForm parse_form(std::string_view format) {
  const std::optional<int> count = small_number(format.substr(1));
  const int decimals = count.value_or(2);
  switch (std::tolower(static_cast<unsigned char>(format.front()))) {
    case 'd': return {.least_digits = count.value_or(1)};
    case 'f': return {1, decimals, decimals};
    case 'n': return {1, decimals, decimals, true};
    case 'p': return {1, decimals, decimals, true, true};
    default: break;
  }
  // Anything else is read as a picture: "#,##0.0#" gives at least one digit, one to two decimals,
  // and grouping.
  const std::string_view whole = format.substr(0, format.find('.'));
  const std::string_view fraction = format.substr(whole.size());
  const auto times = [](std::string_view text, char sign) { return static_cast<int>(std::ranges::count(text, sign)); };
  return {times(whole, '0'), times(fraction, '0'), times(fraction, '0') + times(fraction, '#'), times(whole, ',') > 0,
          format.ends_with('%')};
}

std::string write_number(double number, const NumberForm& form) {
  if (!std::isfinite(number)) return engine::number_text(number);
  double size = std::abs(number) * (form.percent ? 100 : 1);
  // Halves go away from zero, as a player would round them.
  constexpr double kExactIntegers = 1e15;
  const double unit = std::pow(10.0, form.most_decimals);
  // Formatting alone would write 2.5 without decimals as 2; this makes it 3. Larger sizes skip the
  // step, as doubles run out of exact digits there.
  if (size * unit < kExactIntegers) size = std::round(size * unit) / unit;

  const std::string digits = fmt::format("{:.{}f}", size, form.most_decimals);
  std::string whole = digits.substr(0, digits.find('.'));
  // Without a decimal point, whole is the entire text, and the min keeps substr within it.
  std::string fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
  while (std::ssize(fraction) > form.least_decimals && fraction.back() == '0') fraction.pop_back();
  // A lone zero is dropped and comes back only as padding, so "#.#" writes 0.5 as ".5", while "D3"
  // writes 7 as "007".
  whole = fmt::format("{:0>{}}", whole == "0" ? "" : whole, form.least_digits);
  // Commas go in from the right, so the places still to come do not shift: 1234,567 and then
  // 1,234,567.
  for (auto place = std::ssize(whole) - 3; form.grouped && place > 0; place -= 3) whole.insert(place, ",");
  // The sign looks at the rounded size, so -0.2 without decimals is "0" and not "-0".
  return fmt::format("{}{}{}{}{}", number < 0 && size > 0 ? "-" : "", whole, fraction.empty() ? "" : ".", fraction,
                     form.percent ? "%" : "");
}

std::string write_argument(const TextArg& argument, std::string_view format) {
  // Text arguments ignore the format.
  if (const auto* text = std::get_if<std::string>(&argument.value)) return *text;
  engine::Json number;
  std::visit([&](const auto& value) { number = value; }, argument.value);
  // Through its text, so that a float's 0.1 is 0.1 and not 0.100000001.
  return format.empty() || !number.is_number() ? number.as_string()
                                               : write_number(number.as_double(), parse_form(format));
}

}  // namespace

std::string format_text(std::string_view pattern, const TextArgs& args) {
  std::string text;
  while (!pattern.empty()) {
    size_t used = 1;
    // Doubled braces are tested before places, so that "{{0}}" gives "{0}" and not an argument.
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      text += pattern.front();
      used = 2;
    } else if (const size_t end = pattern.front() == '{' ? pattern.find('}') : pattern.npos; end != pattern.npos) {
      const std::string_view inside = pattern.substr(1, end - 1);
      const size_t colon = inside.find(':');
      const std::optional<int> index = small_number(inside.substr(0, colon));
      used = end + 1;
      // "{0:N0}" with 1234 gives "1,234"; an index that is unreadable or past the arguments keeps
      // its braces.
      if (index && *index < std::ssize(args)) {
        text += write_argument(args[*index], colon == inside.npos ? "" : inside.substr(colon + 1));
      } else {
        text += pattern.substr(0, used);
      }
    } else {
      // The plain text up to the next brace goes over at once, rather than a letter at a time.
      used = std::max<size_t>(1, std::min(pattern.find_first_of("{}", 1), pattern.size()));
      text += pattern.substr(0, used);
    }
    pattern.remove_prefix(used);
  }
  return text;
}

}  // namespace reeflark
