/*
 * Copies Json values into C++ types, one overload per type, and a value of the wrong shape ends in
 * throw_expected, which raises ContentError. The vector overloads share one template, which hands
 * each axis back to the float overload.
 */
#include "engine/content/read.h"

#include <fmt/core.h>

#include "engine/content/content_store.h"

namespace engine {
namespace {

template <int Size>
void read_vector(const Json& json, glm::vec<Size, float>& value) {
  if (json.is_number()) {
    value = glm::vec<Size, float>(json.as_float());
    return;
  }
  if (!json.is_array() || json.size() != Size) throw_expected(fmt::format("{} numbers", Size), json);
  // An element that is no number throws from the float overload, when the axes before it are
  // already written.
  for (int axis = 0; axis < Size; ++axis) read(json[axis], value[axis]);
}

}  // namespace

void throw_expected(std::string_view what, const Json& found) {
  // The precision cuts the quoted value at 60 columns, so a large object cannot swamp the message.
  throw ContentError(fmt::format("expected {}, found {:.60}", what, found.exists() ? found.compact_text() : "nothing"));
}

void read(const Json& json, bool& value) {
  if (json.kind() != Json::Kind::boolean) throw_expected("true or false", json);
  value = json.as_bool();
}

void read(const Json& json, int& value) {
  // A fraction does not survive the trip through int: 2.5 comes back as a whole number and is
  // refused, while 3.0 passes as 3.
  if (!json.is_number() || to_int(json.as_double()) != json.as_double()) throw_expected("a whole number", json);
  value = to_int(json.as_double());
}

void read(const Json& json, float& value) {
  if (!json.is_number()) throw_expected("a number", json);
  value = json.as_float();
}

void read(const Json& json, double& value) {
  if (!json.is_number()) throw_expected("a number", json);
  value = json.as_double();
}

void read(const Json& json, std::string& value) {
  if (!json.is_text()) throw_expected("a text", json);
  value = json.as_string();
}

void read(const Json& json, Vec2& value) { read_vector(json, value); }
void read(const Json& json, Vec3& value) { read_vector(json, value); }
void read(const Json& json, Vec4& value) { read_vector(json, value); }

void read(const Json& json, Color& value) {
  const std::optional<Color> color = Color::parse(json.as_string());
  if (!color) throw_expected("a colour such as \"#1B2A55\"", json);
  value = *color;
}

void read(const Json& json, Json& value) { value = json; }

}  // namespace engine
