#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace reeflark::playtest {

// The "{0}", "{1:0.#}" and "{np}" of a text; a page break counts each time that it comes.
std::multiset<std::string> placeholders_of(std::string_view text);
// What is wrong with its tags, if anything.
std::optional<std::string> tag_fault(std::string_view text);
// The values of its tags of one kind, without their quotes.
std::vector<std::string> tag_values(std::string_view text, std::string_view tag);

// False for a string that the code or a template's parameters still have to complete.
bool is_whole_name(std::string_view name);

}  // namespace reeflark::playtest
