#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_fwd.h"
#include "engine/content/read.h"

namespace reeflark {

// A named entry of a design table. Entries live as long as the scene and are compared by address.
// Their icons, templates and materials are content paths.
class data_element {
 public:
  data_element() = default;
  data_element(const data_element&) = delete;
  data_element& operator=(const data_element&) = delete;
  virtual ~data_element() = default;

  std::string name;  // with its kind's prefix; also the code of its localised name
  std::string file;  // the document that defines it

  // Its file and its name, for messages to a designer.
  std::string origin() const { return file + ".json: " + name; }
  // In the current language.
  std::string display_name() const;

  // This entry as one of its derived kinds, or none.
  template <class T>
  const T* as() const {
    return dynamic_cast<const T*>(this);
  }

  // Called once, when every entry exists but not all have been read.
  virtual void read_fields(entry_reader& /*fields*/) {}

 protected:
  // Removes every occurrence, not only a leading one: saves hold the names that this gives.
  std::string name_without(std::string_view prefix) const;
  static std::string remove_all(std::string_view text, std::string_view part);
};

// The entry of that full name, from any table; none when there is none.
const data_element* find_entry(std::string_view name);

// Tables and templates refer to an entry by its full name.
template <std::derived_from<data_element> T>
void read(const engine::Json& json, const T*& entry) {
  entry = dynamic_cast<const T*>(find_entry(json.as_string()));
  if (!entry) engine::throw_expected("the name of an existing entry of the right kind", json);
}

}  // namespace reeflark
