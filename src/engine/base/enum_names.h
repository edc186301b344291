// The names of an enumeration's members, for enumerations that count up from 0 without gaps.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

// The compiler spells a member "[Value = scope::name]" and any other value "[Value = (scope)7]".
template <auto Value>
constexpr std::string_view member_name() {
  std::string_view text = __PRETTY_FUNCTION__;
  text = text.substr(text.rfind("= ") + 2);
  text = text.substr(text.find_last_of(":)") + 1);
  text.remove_suffix(1);
  if (text.front() >= '0' && text.front() <= '9') return {};
  if (text.back() == '_') text.remove_suffix(1);  // a name that C++ reserves
  return text;
}

template <class E, int Count = 0>
constexpr int member_count() {
  if constexpr (member_name<static_cast<E>(Count)>().empty()) {
    return Count;
  } else {
    return member_count<E, Count + 1>();
  }
}

}  // namespace detail

template <class E>
inline constexpr int enum_count = detail::member_count<E>();

template <class E>
inline constexpr auto enum_names = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array<std::string_view, sizeof...(I)>{detail::member_name<static_cast<E>(I)>()...};
}(std::make_integer_sequence<int, enum_count<E>>());

template <class E>
constexpr std::array<E, enum_count<E>> enum_values() {
  std::array<E, enum_count<E>> values{};
  for (int i = 0; i < enum_count<E>; ++i) values[i] = static_cast<E>(i);
  return values;
}

// Empty for a value that is no member.
template <class E>
constexpr std::string_view enum_name(E value) {
  const int index = static_cast<int>(value);
  return index >= 0 && index < enum_count<E> ? enum_names<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> enum_from(std::string_view name) {
  for (const E value : enum_values<E>()) {
    if (enum_name(value) == name) return value;
  }
  return std::nullopt;
}

}  // namespace engine
