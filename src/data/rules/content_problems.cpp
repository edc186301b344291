/*
 * Collects broken rules as lines of text in the order in which they are found; both forms of
 * require end in add.
 */
#include "data/rules/content_problems.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/data_element.h"

namespace reeflark {

void ContentProblems::add(std::string_view where, std::string_view reason) {
  std::string line = fmt::format("{}: {}", where, reason);
  // A rule checked in a loop, such as one for each turret, can give the same text again, which is
  // kept once.
  if (std::ranges::find(lines_, line) == lines_.end()) lines_.push_back(std::move(line));
}

void ContentProblems::require(bool holds, std::string_view where, std::string_view reason) {
  if (!holds) add(where, reason);
}

void ContentProblems::require(bool holds, const data_element& entry, std::string_view reason) {
  if (!holds) add(entry.origin(), reason);
}

}  // namespace reeflark
