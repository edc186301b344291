#pragma once

#include <string>
#include <string_view>

namespace reeflark {

// The identifier under a preferences key, made at random the first time that it is asked for.
std::string stored_guid(std::string_view key);

}  // namespace reeflark
