// Taking texts apart, whatever the locale. The views point into the text that was given.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

std::string_view trim(std::string_view text);
// Keeps empty parts, so there is always one more than there are separators.
std::vector<std::string_view> split(std::string_view text, char separator);

// The whole text must be one finite number in range; white space around it and a sign are allowed.
std::optional<int> parse_int(std::string_view text);
std::optional<double> parse_double(std::string_view text);

}  // namespace engine
