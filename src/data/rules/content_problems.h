#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/data_fwd.h"

namespace reeflark {

// Gathers broken content rules, so that a designer sees them all at once. Each reads "file: entry: reason".
class ContentProblems {
 public:
  void add(std::string_view where, std::string_view reason);
  void require(bool holds, std::string_view where, std::string_view reason);
  void require(bool holds, const data_element& entry, std::string_view reason);

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace reeflark
