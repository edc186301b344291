#pragma once

#include <string>

#include "engine/content/content_store.h"
#include "engine/content/read.h"

namespace reeflark {

// A whole content document as one value. What is wrong with it is reported under its file's name.
template <class T>
T read_document(const std::string& path) {
  const std::shared_ptr<const engine::Json> document = engine::content().document(path);
  try {
    return engine::read_as<T>(*document);
  } catch (const engine::ContentError& error) {
    throw engine::ContentError(path + ".json", error.what());
  }
}

}  // namespace reeflark
