/*
 * Looks up fields in an object, then in its defaults, and remembers each requested key so that
 * finish() can detect the rest.
 */
#include "data/loading/entry_reader.h"

#include <algorithm>

namespace reeflark {
namespace {

// Lives at namespace scope because the reader keeps a reference to it.
const engine::Json kNoDefaults;

}  // namespace

entry_reader::entry_reader(const engine::Json& object) : entry_reader(object, kNoDefaults) {}

entry_reader::entry_reader(const engine::Json& object, const engine::Json& defaults)
    : object_(object), defaults_(defaults) {
  if (!object.is_object()) engine::throw_expected("an object", object);
}

const engine::Json& entry_reader::take(std::string_view key) {
  // Recorded even when the field is absent. Only a view is stored, so the key's text must outlive
  // the reader.
  known_.push_back(key);
  return object_.has(key) ? object_[key] : defaults_[key];
}

void entry_reader::finish() const {
  // Defaults are checked as well, so every entry that shares them must know all their fields.
  for (const engine::Json* fields : {&object_, &defaults_}) {
    for (const auto& field : fields->members()) {
      if (std::ranges::find(known_, field.key) == known_.end()) throw engine::ContentError(field.key, "unknown field");
    }
  }
}

}  // namespace reeflark
