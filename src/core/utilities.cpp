/*
 * Rounds moments to whole steps and looks up currency signs; RoundToNearest builds on RoundDown,
 * so both treat moments before the epoch alike.
 */
#include "core/utilities.h"

#include <map>

namespace reeflark {

Extentions::Moment Extentions::RoundDown(Moment moment, Span step) {
  // The second remainder keeps the part cut off at 0 or above, even before the epoch: with a step
  // of 10, -3 gives 7 and lands on -10, not 0. A step of 0 or less returns the moment unchanged,
  // which also avoids dividing by zero.
  return step > Span(0) ? moment - (moment.time_since_epoch() % step + step) % step : moment;
}

Extentions::Moment Extentions::RoundToNearest(Moment moment, Span step) {
  const Moment below = RoundDown(moment, step);
  return moment - below > step / 2 ? below + step : below;
}

std::string CurrencyCodeMapper::GetSymbol(std::string_view code) {
  static const std::map<std::string_view, std::string_view> symbols = {
      {"AUD", "$"}, {"BRL", "R$"}, {"CAD", "$"}, {"CNY", "¥"}, {"EUR", "€"}, {"GBP", "£"},   {"HKD", "HK$"},
      {"INR", "₹"}, {"JPY", "¥"},  {"KRW", "₩"}, {"RUB", "₽"}, {"THB", "฿"}, {"TWD", "NT$"}, {"USD", "$"}};
  const auto found = symbols.find(code);
  return std::string(found == symbols.end() ? code : found->second);
}

}  // namespace reeflark
