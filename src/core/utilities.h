#pragma once

#include <chrono>
#include <string>

#include "engine/base/enum_names.h"

namespace reeflark {

// Rounds a moment to a whole number of steps.
struct Extentions {
  using Span = std::chrono::microseconds;
  using Moment = std::chrono::sys_time<Span>;

  static Moment RoundDown(Moment moment, Span step);
  static Moment RoundUp(Moment moment, Span step) { return RoundDown(moment + step - Span(1), step); }
  // An exact half rounds down.
  static Moment RoundToNearest(Moment moment, Span step);
};

struct EnumUtil {
  template <class T>
  static constexpr auto GetValues() {
    return engine::enum_values<T>();
  }
};

struct TolvarObjectCopier {
  // The game's value types own their contents, so their copy is a deep one.
  template <std::copy_constructible T>
  static T Clone(const T& source) {
    return source;
  }
};

struct CurrencyCodeMapper {
  // Of an ISO code such as "EUR"; the code itself for a currency that has no sign here.
  static std::string GetSymbol(std::string_view code);
};

}  // namespace reeflark
