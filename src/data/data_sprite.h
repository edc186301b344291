#pragma once

#include <map>
#include <string>
#include <string_view>

namespace reeflark {

// Interface sprites that are looked up by name, listed in content/SO/sprite.json.
class data_sprite {
 public:
  data_sprite();

  std::map<std::string, std::string, std::less<>> dic;  // a sprite's name to its path

  // Empty on a miss.
  std::string find(std::string_view name) const;
};

}  // namespace reeflark
