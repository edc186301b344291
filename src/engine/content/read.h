// Strict reading of content values: a value of the wrong shape throws ContentError.
// Vectors are arrays (one number fills every axis), colours "#RRGGBB[AA]", enumerations their member's name.
// Any other type joins in by declaring `void read(const engine::Json&, T&)` in its own namespace.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/json/json.h"

namespace engine {

[[noreturn]] void throw_expected(std::string_view what, const Json& found);

void read(const Json& json, bool& value);
void read(const Json& json, int& value);
void read(const Json& json, float& value);
void read(const Json& json, double& value);
void read(const Json& json, std::string& value);
void read(const Json& json, Vec2& value);
void read(const Json& json, Vec3& value);
void read(const Json& json, Vec4& value);
void read(const Json& json, Color& value);
void read(const Json& json, Json& value);

template <class E>
  requires std::is_enum_v<E>
void read(const Json& json, E& value) {
  const std::optional<E> member = enum_from<E>(json.as_string());
  if (!member) throw_expected("a name such as \"" + std::string(enum_names<E>.front()) + "\"", json);
  value = *member;
}

template <class T>
void read(const Json& json, std::vector<T>& values) {
  if (!json.is_array()) throw_expected("a list", json);
  values.clear();
  for (const Json& element : json.elements()) {
    T value{};
    read(element, value);
    values.push_back(std::move(value));
  }
}

template <class T>
T read_as(const Json& json) {
  T value{};
  read(json, value);
  return value;
}

template <class T>
T read_or(const Json& json, T fallback) {
  if (json.exists()) read(json, fallback);
  return fallback;
}

}  // namespace engine
