/*
 * Converts by shifting with kNever and scaling by the length of a day.
 */
#include "player/ole_date.h"

#include <cmath>

namespace reeflark {
namespace {

constexpr double kDay = 86'400;
// The years 100 to 9999.
constexpr double kFirstDay = -657'434;
// Exclusive, so 2958465.5, noon on the last day, still passes.
constexpr double kEndDay = 2'958'466;

}  // namespace

double to_ole_date(double seconds) { return (seconds - kNever) / kDay; }

double from_ole_date(double days) {
  if (days < kFirstDay || days >= kEndDay) return kNever;
  // 25569.5 days gives 43200, noon on 1 January 1970.
  return kNever + std::round(days * kDay * 1000) / 1000;
}

}  // namespace reeflark
