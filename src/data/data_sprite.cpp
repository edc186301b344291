/*
 * Indexes the listed sprite paths by their last part.
 */
#include "data/data_sprite.h"

#include <vector>

#include "data/loading/read_document.h"

namespace reeflark {

data_sprite::data_sprite() {
  for (const std::string& path : read_document<std::vector<std::string>>("SO/sprite")) {
    // "a/b/coin" is stored under "coin", and a path without a slash under itself. If two paths
    // share a name, the first one stays.
    dic.emplace(path.substr(path.rfind('/') + 1), path);
  }
}

std::string data_sprite::find(std::string_view name) const {
  const auto found = dic.find(name);
  return found == dic.end() ? std::string() : found->second;
}

}  // namespace reeflark
