#pragma once

#include <string>

#include "engine/content/content_store.h"
#include "engine/content/read.h"

namespace reeflark {

// Hands a content document to a reader. What is wrong with it is reported under its file's name.
template <class Reader>
auto read_document(const std::string& path, Reader&& reader) {
  const std::shared_ptr<const engine::Json> document = engine::content().document(path);
  try {
    return reader(*document);
  } catch (const engine::ContentError& error) {
    throw engine::ContentError(path + ".json", error.what());
  }
}

// The whole of it as one value.
template <class T>
T read_document(const std::string& path) {
  return read_document(path, engine::read_as<T>);
}

}  // namespace reeflark
