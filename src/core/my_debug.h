#pragma once

#include <fmt/core.h>

#include <string_view>

namespace reeflark {

// The debug log: silent unless the build sets Debug_Log.
struct MyDebug {
  static void Log(std::string_view line);

  template <class T>
  static void Log(const T& value)
    requires(!std::is_convertible_v<T, std::string_view>)
  {
    Log(fmt::format("{}", value));
  }

  template <class T>
  static void print(const T& value) {
    Log(value);
  }
};

}  // namespace reeflark
