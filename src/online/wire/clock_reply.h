#pragma once

#include <optional>
#include <string_view>

namespace reeflark {

// The answer of the version and time endpoint: "1750000000.5/0", or with a notice number "1750000000/1/7".
struct ClockReply {
  double time = 0;  // Unix seconds, to the millisecond
  int state = 0;
  std::optional<int> notice;

  // None without a time in the years 1 to 9999 and a whole number for the state.
  static std::optional<ClockReply> parse(std::string_view body);
};

}  // namespace reeflark
