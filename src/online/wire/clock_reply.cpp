/*
 * Reads the slash-separated answer of the clock endpoint, and gives none when the time or the
 * state is unusable.
 */
#include "online/wire/clock_reply.h"

#include <cmath>

#include "engine/base/strings.h"

namespace reeflark {
namespace {

// The first second of year 1 and the last of year 9999, in Unix seconds.
constexpr double kEarliest = -62'135'596'800;
constexpr double kLatest = 253'402'300'799;

}  // namespace

std::optional<ClockReply> ClockReply::parse(std::string_view body) {
  const std::vector<std::string_view> fields = engine::split(body, '/');
  if (fields.size() < 2) return std::nullopt;
  const std::optional<double> time = engine::parse_double(fields[0]);
  const std::optional<int> state = engine::parse_int(fields[1]);
  if (!time || !state || *time < kEarliest || *time > kLatest) return std::nullopt;
  // Rounding turns 12.3456 into 12.346. An unreadable third field only leaves the notice empty.
  return ClockReply{std::round(*time * 1000) / 1000, *state,
                    fields.size() > 2 ? engine::parse_int(fields[2]) : std::nullopt};
}

}  // namespace reeflark
