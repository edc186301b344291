#pragma once

namespace reeflark {

// Saves store a moment as days since 30 December 1899. In memory it is seconds since 1970.
inline constexpr double kNever = -2'209'161'600;  // day 0

double to_ole_date(double seconds);
// To the millisecond; an impossible date is kNever.
double from_ole_date(double days);

}  // namespace reeflark
