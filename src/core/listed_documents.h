#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reeflark {

// The documents of a folder that is read whole, as ContentStore::list gives them. A document that "folders.json" lists
// for it but that is not there is a ContentError naming that file: losing it would otherwise surface as the first
// entry or text that points into it.
std::vector<std::string> listed_documents(std::string_view folder);

}  // namespace reeflark
