/*
 * Cuts texts into views without copying them, and reads numbers with from_chars, which ignores the
 * locale. Both number readers share parse(), which trims first and then demands that nothing is
 * left over.
 */
#include "engine/base/strings.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
  text = trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, as does "++5", which
  // loses only one.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12x" stops early, an empty text or one out of range sets the error, and "inf" and "nan" parse
  // as doubles but are not finite.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string_view trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  // What follows the last separator, even if empty: "a," gives "a" and "", and an empty text gives
  // one empty part.
  parts.push_back(text);
  return parts;
}

std::optional<int> parse_int(std::string_view text) { return parse<int>(text); }
std::optional<double> parse_double(std::string_view text) { return parse<double>(text); }

}  // namespace engine
