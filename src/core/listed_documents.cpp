/*
 * Lists a folder's documents from the content store, then looks up that folder in folders.json and
 * throws at the first name there without a found document. Documents that are found but not listed
 * there are returned too.
 */
#include "core/listed_documents.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/content_store.h"

namespace reeflark {

std::vector<std::string> listed_documents(std::string_view folder) {
  std::vector<std::string> found = engine::content().list(folder);
  const std::shared_ptr<const engine::Json> folders = engine::content().document("folders");
  for (const engine::Json& name : (*folders)[folder].elements()) {
    const std::string path = fmt::format("{}/{}", folder, name.as_string());
    if (std::ranges::find(found, path) == found.end()) {
      throw engine::ContentError(path + ".json", "this file is missing, and folders.json says that the game needs it");
    }
  }
  return found;
}

}  // namespace reeflark
