#pragma once

#include <variant>

#include "playtest/playtest.h"

namespace reeflark::playtest {

struct CommandLine {
  Options options;
  std::string script;  // empty for standard input
  bool check_content = false;
};

// Gives the exit code instead when there is nothing to run: after --help, or a mistake that it has reported.
std::variant<CommandLine, int> parse_command_line(std::vector<std::string> words);

}  // namespace reeflark::playtest
