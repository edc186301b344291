#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/data_element.h"
#include "engine/content/content_store.h"

namespace reeflark {

// Reads the fields of one object of a table. Whatever is wrong throws a ContentError that names the field.
class entry_reader {
 public:
  explicit entry_reader(const engine::Json& object);
  // The defaults stand in for the fields that the object leaves out.
  entry_reader(const engine::Json& object, const engine::Json& defaults);

  // Leaves the value as it is when the field is absent.
  template <class T>
  entry_reader& optional(std::string_view key, T& value) {
    const engine::Json& json = take(key);
    if (!json.exists()) return *this;
    try {
      using engine::read;
      read(json, value);
    } catch (const engine::ContentError& error) {
      throw engine::ContentError(key, error.what());
    }
    return *this;
  }

  template <class T>
  entry_reader& required(std::string_view key, T& value) {
    if (!take(key).exists()) throw engine::ContentError(key, "this field is needed");
    return optional(key, value);
  }

  // Refuses any field that nothing asked for, so that a misspelt one cannot pass for a default.
  void finish() const;

 private:
  const engine::Json& take(std::string_view key);

  const engine::Json& object_;
  const engine::Json& defaults_;
  std::vector<std::string_view> known_;
};

// The member of an enumeration that an entry's name holds between its prefix and its short name.
template <class Type>
Type type_in_name(std::string_view name, std::string_view prefix) {
  for (const Type type : engine::enum_values<Type>()) {
    if (name.starts_with(std::string(prefix).append(engine::enum_name(type)) + '_')) return type;
  }
  throw engine::ContentError("name", "expected \"" + std::string(prefix) + "<type>_<short name>\"");
}

}  // namespace reeflark
